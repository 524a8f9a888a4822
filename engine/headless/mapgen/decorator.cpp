/*
 * Chooses where decorations stand and gathers their nodes into one overlay for each plot.
 * `placements` picks the feet in a plot, kind after kind, from seeds that depend on the world and
 * the plot alone. `cover` replays the placements of a plot and its eight neighbours, keeps the
 * nodes that fall inside the plot, and adds dust last. Both results are cached, and
 * `Overlay::apply` copies the part that belongs to one block. Pieces keep the order in which they
 * were added, since that settles which of two overlapping ones wins.
 */
#include "engine/headless/mapgen/decorator.h"

#include <algorithm>
#include <numeric>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/area.h"

namespace loam::headless {
namespace {

constexpr std::uint64_t DECORATION_SEEDS = 0x6465636f;

/// Calls `visit` with so many different numbers below `choices`, which is at most PLOT_AREA.
void draw_without_repeats(int count, int choices, Random& random, const auto& visit) {
  if (count <= 0) return;
  PerColumn<std::uint8_t> deck;
  std::iota(deck.begin(), deck.end(), 0);
  // Shuffles only as far as needed. For 3 out of 4 choices it swaps place 0 with one of 0 to 3,
  // place 1 with one of 1 to 3, then place 2 with one of 2 to 3; what has been drawn is never
  // drawn again.
  for (int drawn = 0; drawn < std::min(count, choices); ++drawn) {
    std::swap(deck[drawn], deck[random.between(drawn, choices - 1)]);
    visit(deck[drawn]);
  }
}

/// Gathers an overlay, and keeps track of what lies uppermost in each column.
class OverlayBuilder {
 public:
  OverlayBuilder(const Ground& ground, const ContentRegistry& content) : ground_(ground), content_(content) {
    for (int column = 0; column < PLOT_AREA; ++column) {
      overlay_.tops[column] = ground.column(column).top;
      holds_dust_[column] = content.traits(ground.node_at(column, overlay_.tops[column])).full_cube;
    }
  }

  void add(int column, int y, Cell cell, bool force, bool may_hold_dust) {
    overlay_.pieces.push_back({y, cell, std::uint8_t(column), force});
    int& top = overlay_.tops[column];
    // Follows the rule of `apply`: an unforced piece level with the top meets a node that is not
    // air and changes nothing. With the top at 10, only a forced piece at 10, or one from 11 up,
    // becomes the new top.
    if (y < top || (y == top && !force)) return;
    top = y;
    holds_dust_[column] = may_hold_dust && content_.traits(cell.id).full_cube;
  }

  Overlay finish() && {
    for (int column = 0; column < PLOT_AREA; ++column)
      if (const auto dust = ground_.column(column).top_biome->dust; dust && holds_dust_[column])
        add(column, overlay_.tops[column] + 1, {*dust}, false, false);
    // Taken after the dust is added, because the generator skips the overlay for blocks that start
    // above this.
    overlay_.top = std::ranges::max(overlay_.tops);
    return std::move(overlay_);
  }

 private:
  const Ground& ground_;
  const ContentRegistry& content_;
  Overlay overlay_;
  PerColumn<bool> holds_dust_;
};

}  // namespace

void Overlay::apply(int y_min, std::span<Cell, BLOCK_VOLUME> cells) const {
  // In order, so the first of several unforced pieces keeps a cell, while a later forced one
  // replaces it.
  for (const Piece& piece : pieces) {
    if (piece.y < y_min || piece.y >= y_min + BLOCK_SIDE) continue;
    Cell& cell = cells[index_in_block(PlotPos().node(piece.column, piece.y))];
    if (piece.force || cell.id == CONTENT_AIR) cell = piece.cell;
  }
}

Decorator::Decorator(std::vector<DecorationPlan> plans, std::uint64_t seed, Terrain& terrain, ContentRegistry& content)
    : content_(content), terrain_(terrain) {
  Random seeds(derive_seed(seed, DECORATION_SEEDS));
  for (DecorationPlan& plan : plans) {
    // Drawn even if the decoration then fails to resolve, so that a missing node does not shift
    // the seeds of those after it.
    const std::uint64_t own_seed = seeds.next();
    if (auto decoration = Decoration::resolve(std::move(plan), seed, content))
      kinds_.push_back({std::move(*decoration), own_seed});
  }
}

const Overlay& Decorator::overlay(PlotPos plot) {
  return overlays_.get(plot, [&] { return cover(plot); });
}

const Decorator::Placements& Decorator::placements(PlotPos plot) {
  return placements_.get(plot, [&] {
    Placements placed;
    PerColumn<bool> taken = {};
    // The kinds share `taken` and `placed`, so an earlier kind has first claim on a column and can
    // be the neighbour that a later one needs.
    for (const Kind& kind : kinds_) spread(kind, plot, placed, taken);
    return placed;
  });
}

void Decorator::spread(const Kind& kind, PlotPos plot, Placements& placed, PerColumn<bool>& taken) {
  const Decoration& decoration = kind.decoration;
  const Ground& ground = terrain_.ground(plot);
  Random random(seed_at(kind.seed, plot.x, 0, plot.z));

  const auto try_at = [&](int column) {
    if (taken[column] || !decoration.can_stand_on(ground, column)) return;
    const NodePos foot = plot.node(column, ground.column(column).height + 1);
    if (!has_its_neighbours(decoration, foot, placed)) return;
    taken[column] = true;
    // Stores a generator of its own, which is copied at each replay. Every plot that the
    // decoration reaches therefore sees the same shape.
    placed.push_back({&decoration, foot, Random(random.next())});
  };

  // The largest squares that lie both in one plot and in one square of the decoration's own.
  const int side = std::gcd(decoration.definition().sidelen, BLOCK_SIDE), area = side * side;
  // With blocks of 16 and a `sidelen` of 24 these squares have a side of 8. Each lies within a
  // single density square, so the density at its corner holds for all of it.
  for (int z = 0; z < BLOCK_SIDE; z += side)
    for (int x = 0; x < BLOCK_SIDE; x += side) {
      const int corner = column_index({x, 0, z});
      const int count = round_by_chance(decoration.density_at(plot.node(corner)) * area, random);
      draw_without_repeats(count, area, random, [&](int spot) {
        // Spot 11 in a square of side 8 is x 3, z 1 from the corner.
        try_at(corner + column_index({spot % side, 0, spot / side}));
      });
    }
}

/// Counts among the eight nodes around the foot and the eight around the ground under it. Of other decorations it
/// sees the earlier ones of the same plot.
bool Decorator::has_its_neighbours(const Decoration& decoration, NodePos foot, const Placements& placed) {
  const NodeSet* wanted = decoration.spawn_by();
  if (!wanted) return true;

  const NodeArea around = {foot - NodePos{1, 1, 1}, foot + NodePos{1, 0, 1}};
  int found = 0;
  const auto count = [&](NodePos pos, ContentId node) {
    found += around.contains(pos) && (pos.x != foot.x || pos.z != foot.z) && wanted->contains(node);
  };
  around.for_each([&](NodePos pos) { count(pos, terrain_.node_at(pos)); });
  // Neighbouring plots are not asked for their placements, as they could in turn ask for this
  // plot's.
  for (const Placement& other : placed)
    if (std::abs(other.foot.x - foot.x) <= 1 && std::abs(other.foot.z - foot.z) <= 1)
      other.decoration->for_each_node(other.foot, other.random,
                                      [&](NodePos pos, Cell cell, bool) { count(pos, cell.id); });
  return found >= decoration.definition().num_spawn_by;
}

Overlay Decorator::cover(PlotPos plot) {
  OverlayBuilder builder(terrain_.ground(plot), content_);
  const NodeArea columns = {plot.node(0, -NodeArea::FAR), plot.node(PLOT_AREA - 1, NodeArea::FAR)};
  const auto add = [&](const Placement& placement) {
    const Decoration& decoration = *placement.decoration;
    // Spares replaying a decoration that cannot touch this plot, such as one with a reach of 2
    // whose foot is 3 columns outside.
    if (!columns.widened(decoration.reach()).contains(placement.foot)) return;
    decoration.for_each_node(placement.foot, placement.random, [&](NodePos pos, Cell cell, bool force) {
      if (plot_of(pos) == plot) builder.add(column_index(pos), pos.y, cell, force, !decoration.is_simple());
    });
  };

  // Plants come first, so that no low branch cuts one off from the ground.
  for (const Placement& placement : placements(plot))
    if (placement.decoration->is_simple()) add(placement);
  // Goes by the plots' own coordinates, so two trees that overlap across a border are added in the
  // same order whichever plot is being covered.
  for (int z = plot.z - 1; z <= plot.z + 1; ++z)
    for (int x = plot.x - 1; x <= plot.x + 1; ++x)
      for (const Placement& placement : placements({x, z}))
        if (!placement.decoration->is_simple()) add(placement);
  return std::move(builder).finish();
}

}  // namespace loam::headless
