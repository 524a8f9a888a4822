/*
 * Works out light by a search outward through faces, held short by an upper bound on what could be
 * gained. at() begins with the node's own light and tries a table of remembered answers. On a
 * miss, prospect_at() sets the bound from the sun map and from each block's lamps, and search()
 * stops once its best reaches it. Raising `revision_` makes all remembered answers stale at once.
 */
#include "engine/headless/map/light.h"

#include <algorithm>

#include "engine/headless/items/content_registry.h"

namespace loam::headless {
namespace {

/// The most steps over which a source still gives light.
constexpr int REACH = LIGHT_SUN - 1;
constexpr int SEARCH_SIDE = 32;
// A search spans up to 2 * REACH + 1 positions along an axis, and a smaller side would give two of
// them the same mark.
static_assert(SEARCH_SIDE > 2 * REACH);
constexpr std::size_t REMEMBERED_ANSWERS = 1024;

// The strength of the sun, in thousandths.
constexpr int FULL_DAYLIGHT = 1000;
constexpr int NIGHT_DAYLIGHT = 150;
// Distances from noon, in days.
constexpr double DAY_ENDS = 0.25;
constexpr double NIGHT_BEGINS = 0.35;

int daylight_at(double timeofday) {
  // Only the fraction of the day counts. At 0.8 the distance from noon is 0.3, halfway from
  // DAY_ENDS to NIGHT_BEGINS, so daylight is about 1000 - 425 = 575.
  const double from_noon = std::abs(timeofday - std::floor(timeofday) - 0.5);
  // Written as a negation so that a time that is not a number counts as night and never reaches
  // the cast below.
  if (!(from_noon < NIGHT_BEGINS)) return NIGHT_DAYLIGHT;
  const double dusk = std::max(0.0, from_noon - DAY_ENDS) / (NIGHT_BEGINS - DAY_ENDS);
  return FULL_DAYLIGHT - static_cast<int>(dusk * (FULL_DAYLIGHT - NIGHT_DAYLIGHT));
}

int sunlight(int steps, int daylight) { return (LIGHT_SUN - steps) * daylight / FULL_DAYLIGHT; }

/// Differs for all the positions that one search can reach.
int search_index(NodePos pos) {
  constexpr int MASK = SEARCH_SIDE - 1;
  return ((pos.z & MASK) * SEARCH_SIDE + (pos.y & MASK)) * SEARCH_SIDE + (pos.x & MASK);
}

}  // namespace

int Light::Prospect::beyond(int steps) const {
  // Two limits hold for lamps: with `lamp` 9 and `brightest_lamp` 14, sources 3 steps off give at
  // most 9, and those 7 steps off at most 7.
  return std::max(sun ? sunlight(steps, daylight) : 0, std::min(lamp, brightest_lamp - steps));
}

Light::Light(const ContentRegistry& content, BlockStore& blocks)
    : content_(content), blocks_(blocks), sun_(content, blocks), answers_(REMEMBERED_ANSWERS) {}

int Light::at(NodePos pos, double timeofday) {
  const int daylight = daylight_at(timeofday);
  const NodeTraits node = content_.traits(blocks_.fetch_cell(pos).id);
  const bool sunlit = node.sunlight_propagates && sun_.is_sunlit(pos);
  const int own = std::max<int>(node.light_source, sunlit ? sunlight(0, daylight) : 0);
  if (!node.transparent || own >= LIGHT_MAX) return own;

  Answer& answer = answers_[scatter(pos) % REMEMBERED_ANSWERS];
  // Positions that share a slot replace one another, so the position is compared too. `revision_`
  // starts at 1 and an unused slot holds 0, so an unused slot does not match.
  if (answer.revision != revision_ || answer.pos != pos || answer.daylight != daylight)
    answer = {pos, daylight, search(pos, prospect_at(pos, daylight, own), own), revision_};
  return answer.light;
}

Light::Prospect Light::prospect_at(NodePos pos, int daylight, int to_beat) {
  Prospect prospect = {.daylight = daylight};
  // The first test is cheap and spares the sun map when even sunlight from one step away would not
  // win.
  prospect.sun = sunlight(1, daylight) > to_beat && sunlight(sun_.least_steps_to_sun(pos, REACH), daylight) > to_beat;

  // At this distance a lamp of LIGHT_MAX still gives `to_beat` + 1, so nothing farther can win.
  const int lamp_reach = LIGHT_MAX - to_beat - 1;
  blocks_of(NodeArea::around(pos, lamp_reach).within(MAP_NODES)).for_each([&](BlockPos block) {
    if (nodes_of(block).steps_from(pos) > lamp_reach) return;
    const Lamps& lamps = lamps_of(*blocks_.fetch(block));
    if (lamps.brightest <= to_beat) return;
    // The distance is to the box around the block's lamps, which no lamp is nearer than, so this
    // can only overestimate the light.
    prospect.lamp = std::max(prospect.lamp, lamps.brightest - lamps.area.steps_from(pos));
    prospect.brightest_lamp = std::max(prospect.brightest_lamp, lamps.brightest);
  });
  return prospect;
}

const Lamps& Light::lamps_of(Block& block) const {
  if (block.lamps) return *block.lamps;
  Lamps& lamps = block.lamps.emplace();
  const auto gives_light = [&](BlockCells::Kind kind) { return content_.traits(kind.id).light_source > 0; };
  // The tally of kinds rules out most of the work here: without a lamp among them, the empty
  // result is kept and no cell is read.
  if (std::ranges::none_of(block.cells.kinds(), gives_light)) return lamps;

  for (int index = 0; index < BLOCK_VOLUME; ++index) {
    const int light = content_.traits(block.cells[index].id).light_source;
    if (light == 0) continue;
    const NodePos pos = node_in_block(block.pos, index);
    const NodeArea so_far = lamps.brightest > 0 ? lamps.area : NodeArea{pos, pos};
    lamps.area = {NodeArea::between(so_far.min, pos).min, NodeArea::between(so_far.max, pos).max};
    lamps.brightest = std::max(lamps.brightest, light);
  }
  return lamps;
}

int Light::search(NodePos origin, const Prospect& prospect, int best) {
  if (prospect.beyond(1) <= best) return best;
  seen_.assign(SEARCH_SIDE * SEARCH_SIDE * SEARCH_SIDE, false);
  seen_[search_index(origin)] = true;
  frontier_.assign(1, origin);

  std::size_t next = 0;
  for (int steps = 1; next < frontier_.size(); ++steps) {
    const int limit = prospect.beyond(steps);
    const int sun = prospect.sun ? sunlight(steps, prospect.daylight) : 0;
    // Each pass looks one step beyond the nodes of the pass before. The end is fixed first,
    // because the loop appends the nodes for the next pass.
    for (const std::size_t end = frontier_.size(); next < end; ++next) {
      if (best >= limit) return best;
      for (const NodePos side : FACE_NEIGHBOURS) {
        const NodePos pos = frontier_[next] + side;
        if (seen_[search_index(pos)]) continue;
        seen_[search_index(pos)] = true;

        const ContentId id = blocks_.fetch_cell(pos).id;
        if (id == CONTENT_IGNORE) continue;
        const NodeTraits node = content_.traits(id);
        // Counted before the test for transparency, so an opaque lamp shines although light does
        // not pass through it.
        best = std::max(best, node.light_source - steps);
        if (sun > best && node.sunlight_propagates && sun_.is_sunlit(pos)) best = sun;
        if (node.transparent) frontier_.push_back(pos);
      }
    }
  }
  return best;
}

void Light::on_node_changed(Block& block, NodePos pos, Cell before, Cell after) {
  const NodeTraits was = content_.traits(before.id), is = content_.traits(after.id);
  if (was.light_source != is.light_source) block.lamps.reset();
  // Swapping nodes with equal light traits keeps the remembered answers.
  if (was.light_source != is.light_source || was.transparent != is.transparent ||
      was.sunlight_propagates != is.sunlight_propagates)
    ++revision_;
  sun_.on_node_changed(pos, is.sunlight_propagates);
}

void Light::forget(BlockArea area) {
  ++revision_;
  sun_.forget(area);
  blocks_.for_each_held(area, [](Block& block) { block.lamps.reset(); });
}

}  // namespace loam::headless
