/*
 * Answers three questions about the loaded map: which wanted node is nearest, where all of them in
 * an area are, and what first blocks a line of sight. The two searches share a walk over loaded
 * blocks that passes over those without a wanted node. Unloaded space is visited separately, and
 * just when "ignore" is wanted; to a sight line it is an obstacle like any node but air.
 */
#include "engine/headless/map/node_search.h"

#include <algorithm>
#include <tuple>

namespace loam::headless {
namespace {

constexpr std::int64_t MAX_UNLOADED_VOLUME = 1 << 22;
constexpr double MIN_SIGHT_STEP = 0.01;

template <class Found>
void for_each_loaded_match(const BlockStore& blocks, NodeArea area, const NodeSet& wanted, const Found& found) {
  blocks.for_each_loaded(blocks_of(area), [&](const Block& block) {
    // The count covers the whole block, so a match may still lie outside the area; the loop below
    // looks at the shared part alone.
    if (block.cells.count(wanted) == 0) return;
    const Cell* cells = block.cells.data();
    area.within(nodes_of(block.pos)).for_each([&](NodePos pos) {
      if (wanted.contains(cells[index_in_block(pos)].id)) found(pos);
    });
  });
}

/// Gives the part of the area in each block that is not loaded.
template <class Found>
void for_each_unloaded_part(const BlockStore& blocks, NodeArea area, const Found& found) {
  blocks_of(area).for_each([&](BlockPos block) {
    if (!blocks.find(block)) found(area.within(nodes_of(block)));
  });
}

/// The best of the positions offered: by cube shell, then by distance.
class Nearest {
 public:
  explicit Nearest(NodePos centre) : centre_(centre) {}

  void offer(NodePos pos) {
    if (pos != centre_ && (!best_ || rank(pos) < rank(*best_))) best_ = pos;
  }

  void offer(NodeArea area) {
    // Clamping gives the closest cell of the box without visiting the others. If the box holds the
    // centre, the result is the centre itself, which is refused; any other cell in such a box
    // means that a face neighbour is in it too, hence the loop below.
    const NodePos closest = {std::clamp(centre_.x, area.min.x, area.max.x),
                             std::clamp(centre_.y, area.min.y, area.max.y),
                             std::clamp(centre_.z, area.min.z, area.max.z)};
    offer(closest);
    // The centre itself does not count.
    for (const NodePos side : FACE_NEIGHBOURS)
      if (area.contains(centre_ + side)) offer(centre_ + side);
  }

  const std::optional<NodePos>& best() const { return best_; }

 private:
  std::tuple<int, double, NodePos> rank(NodePos pos) const {
    const NodePos offset = pos - centre_;
    // The offset (2, 2, 2) is in shell 2 and beats (3, 0, 0) in shell 3, though its squared
    // distance is 12 against 9. The position settles ties, so the order in which blocks are
    // visited does not matter.
    return {std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)}), vector::dot(offset, offset), pos};
  }

  NodePos centre_;
  std::optional<NodePos> best_;
};

}  // namespace

std::optional<NodePos> find_nearest_node(const BlockStore& blocks, NodePos centre, int radius, const NodeSet& wanted) {
  centre = NodeArea::around(centre, 0).min;
  radius = std::min(radius, NodeArea::FAR);
  Nearest nearest(centre);
  // Doubling the reach finds a near node soon, and costs little more than one search when there is none.
  for (int reach = 0; reach < radius && !nearest.best();) {
    // For radius 10 the reach goes 1, 3, 7, 10. Stopping at the first hit is right because
    // whatever lies beyond the reach is in a farther shell. A radius of 0 or less finds nothing.
    reach = std::min(2 * reach + 1, radius);
    const NodeArea area = NodeArea::around(centre, reach);
    for_each_loaded_match(blocks, area, wanted, [&](NodePos pos) { nearest.offer(pos); });
    if (wanted.contains(CONTENT_IGNORE))
      for_each_unloaded_part(blocks, area, [&](NodeArea part) { nearest.offer(part); });
  }
  return nearest.best();
}

std::vector<NodePos> find_nodes(const BlockStore& blocks, NodeArea area, const NodeSet& wanted) {
  std::vector<NodePos> found;
  const auto add = [&](NodePos pos) { found.push_back(pos); };
  for_each_loaded_match(blocks, area, wanted, add);
  if (wanted.contains(CONTENT_IGNORE) && area.volume() <= MAX_UNLOADED_VOLUME)
    for_each_unloaded_part(blocks, area, [&](NodeArea part) { part.for_each(add); });
  // Matches arrive block by block, so they have to be sorted to come by position.
  std::ranges::sort(found);
  return found;
}

Sight trace_sight(const BlockStore& blocks, Vec3 from, Vec3 to, double step) {
  const double length = vector::distance(from, to);
  // Without a finite length there is no direction to walk; the sight counts as blocked at the end
  // that is not valid.
  if (!std::isfinite(length)) return {to_node(is_valid_pos(from) ? to : from)};
  // Zero, negative and NaN steps all fail the comparison and become 1; tiny ones are raised, which
  // bounds the number of samples per node.
  step = step > 0 ? std::max(step, MIN_SIGHT_STEP) : 1;

  // Unloaded space blocks the view, which ends the walk however far the target is.
  const Vec3 direction = length > 0 ? (to - from) / length : Vec3{};
  for (double travelled = 0;; travelled += step) {
    // The last sample is the target itself: a length of 2.5 with step 1 looks at 0, 1, 2 and then
    // the end.
    const NodePos pos = to_node(travelled < length ? from + direction * travelled : to);
    if (blocks.cell_at(pos).id != CONTENT_AIR) return {pos};
    if (travelled >= length) return {};
  }
}

}  // namespace loam::headless
