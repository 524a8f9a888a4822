/*
 * Runs actions on randomly drawn nodes of the active blocks at regular intervals. The blocks are
 * dealt into shifts, and an action takes one shift per turn, which spreads its work over time. For
 * a block whose turn it is, hits are drawn first and checked again one by one before the hook is
 * called. start must come before blocks get missed runs, which are kept by an action's index.
 */
#include "engine/headless/map/periodic_actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/headless/items/content_registry.h"
#include "support/step_time.h"

namespace loam::headless {
namespace {

constexpr double MIN_INTERVAL = 0.01;
constexpr double MAX_INTERVAL = 1e12;
constexpr double SPREAD_SECONDS = 1;
/// From this chance on, hits are drawn among all cells of a block: so few that the candidates are not worth listing.
constexpr double RARE = 100;

/// Draws how many candidates go by until the next one is hit, when each is hit one time in `chance`.
class Gaps {
 public:
  // The gap is ln(u) / ln(1 - 1/chance), which needs one draw per hit instead of one per
  // candidate. For chance 2 and a drawn fraction of 0.8 it is 1.609 / 0.693 = 2.3, so two go by. A
  // scale of 0 stands for hitting every candidate.
  Gaps(Random& random, double chance) : random_(random), scale_(chance > 1 ? 1 / std::log1p(-1 / chance) : 0) {}

  int next() {
    if (scale_ == 0) return 0;
    const double gap = std::log(1 - random_.fraction()) * scale_;
    // The cap keeps the conversion to int in range, and is large enough to end a walk over a
    // block.
    return gap < BLOCK_VOLUME ? static_cast<int>(gap) : BLOCK_VOLUME;
  }

 private:
  Random& random_;
  double scale_;
};

}  // namespace

double PeriodicActions::Action::due_time() const {
  // The last shift of a round is due at a full multiple of the interval, the others within the
  // second before it, or within the interval if that is shorter. With interval 10 and, say, 4
  // shifts, the turns fall due at 9.25, 9.5, 9.75, 10 and then 19.25.
  const std::int64_t round = turn / SHIFTS + 1, shifts_after = SHIFTS - 1 - turn % SHIFTS;
  return double(round) * interval - double(shifts_after) * std::min(interval, SPREAD_SECONDS) / SHIFTS;
}

void PeriodicActions::Action::skip_to(double time) {
  // Rounds that are wholly past are jumped over by division, so the loop has at most about one
  // round to go through.
  turn = static_cast<std::int64_t>(time / interval) * SHIFTS;
  while (due_time() <= time) ++turn;
}

void PeriodicActions::start() {
  clock_ = surroundings_.game_time();
  for (const auto& definition : content_.abms()) {
    if (!definition->action) continue;
    // The interval is compared so that NaN, too, ends up as the minimum.
    actions_.push_back({
        .definition = definition.get(),
        .nodes = &content_.node_set(definition->nodenames),
        .neighbors = definition->neighbors.empty() ? nullptr : &content_.node_set(definition->neighbors),
        .interval = definition->interval > MIN_INTERVAL ? std::min(definition->interval, MAX_INTERVAL) : MIN_INTERVAL,
    });
    // Turns count from the start of game time, so a restarted world goes on in the same rhythm and
    // does not make up for past turns.
    actions_.back().skip_to(clock_ + TIME_TOLERANCE);
  }
}

void PeriodicActions::set_blocks(std::span<Block* const> active) {
  for (auto& shift : shifts_) shift.clear();
  // A block's position decides its shift, so it keeps its place when the active area changes. The
  // pointers must stay good until the next call.
  for (Block* block : active) shifts_[scatter(block->pos) % SHIFTS].push_back({block});
}

void PeriodicActions::add_missed_runs(Block& block, double seconds_inactive) const {
  // After 65 seconds away, an interval of 10 adds 6 runs. A negative time adds none.
  const double seconds = std::clamp(seconds_inactive + TIME_TOLERANCE, 0.0, MAX_INTERVAL);
  block.missed_runs.resize(actions_.size());
  for (std::size_t index = 0; index < actions_.size(); ++index)
    if (actions_[index].definition->catch_up)
      block.missed_runs[index] += static_cast<float>(std::floor(seconds / actions_[index].interval));
}

void PeriodicActions::step(double dtime) {
  clock_ += dtime;
  const double now = clock_ + TIME_TOLERANCE;
  for (std::size_t index = 0; index < actions_.size(); ++index) {
    Action& action = actions_[index];
    int turns = 0;
    // At most one round per step, so no step runs an action twice on a block, however long it is;
    // turns still overdue after that are dropped below.
    for (; turns < SHIFTS && action.due_time() <= now; ++turns) {
      std::vector<Member>& shift = shifts_[action.turn++ % SHIFTS];
      // By index, because an action may move a player and with that the active area.
      for (std::size_t member = 0; member < shift.size(); ++member) run(index, shift[member]);
    }
    if (turns == SHIFTS) action.skip_to(now);
  }
}

void PeriodicActions::run(std::size_t action_index, Member& member) {
  Block& block = *member.block;
  const Action& action = actions_[action_index];
  // Missed runs are used up even if the block has none of the wanted nodes now.
  const double missed = block.missed_runs.empty() ? 0 : std::exchange(block.missed_runs[action_index], 0);
  if (block.cells.count(*action.nodes) == 0) return;
  // Missed runs raise the odds of this one run: chance 30 with 6 missed becomes 30 / 7, about 4.3.
  // At 1 or below each candidate is hit, but still just once.
  draw_hits(action, member, action.definition->chance / (1 + missed));

  // Copied, because hooks may replace the shifts and the active blocks; neither block nor member
  // is used once the first hook has run.
  const BlockPos block_pos = block.pos;
  ObjectCounts counts;
  std::optional<std::uint64_t> counted_at;
  for (const NodePos pos : hits_) {
    // An earlier hit may have changed this node.
    const Cell cell = blocks_.cell_at(pos);
    if (!action.nodes->contains(cell.id) || cell.id == CONTENT_IGNORE) continue;
    if (action.neighbors && !has_neighbor(pos, *action.neighbors)) continue;
    // Counting is put off until a hit needs it, and repeated just when a hook may have changed the
    // numbers.
    if (const std::uint64_t now = surroundings_.object_revision(); std::exchange(counted_at, now) != now)
      counts = count_objects(block_pos);
    const AbmDefinition& definition = *action.definition;
    blame_.run_as(definition.mod_origin, definition.action, pos, content_.node(cell), counts);
  }
}

void PeriodicActions::draw_hits(const Action& action, Member& member, double chance) {
  hits_.clear();
  const Block& block = *member.block;
  Gaps gaps(random_, chance);
  if (chance >= RARE) {
    // Drawing among all cells and dropping the unwanted ones gives a wanted cell the same odds as
    // drawing from a list of candidates.
    for (int index = gaps.next(); index < BLOCK_VOLUME; index += 1 + gaps.next())
      if (action.nodes->contains(block.cells[index].id)) hits_.push_back(node_in_block(block.pos, index));
  } else if (may_have_neighbors(action, block.pos)) {
    const std::vector<std::uint16_t>& candidates = member.candidates(action);
    for (std::size_t hit = gaps.next(); hit < candidates.size(); hit += 1 + gaps.next())
      hits_.push_back(node_in_block(block.pos, candidates[hit]));
  }
}

const std::vector<std::uint16_t>& PeriodicActions::Member::candidates(const Action& action) {
  auto found = std::ranges::find(known, &action, &Candidates::action);
  if (found == known.end())
    found = known.insert(found, {&action, block->revision});
  else if (std::exchange(found->revision, block->revision) == block->revision)
    return found->indices;

  found->indices.clear();
  const Cell* cells = block->cells.data();
  for (std::uint16_t index = 0; index < BLOCK_VOLUME; ++index)
    if (action.nodes->contains(cells[index].id)) found->indices.push_back(index);
  return found->indices;
}

bool PeriodicActions::may_have_neighbors(const Action& action, BlockPos block) const {
  // Unloaded blocks are not visited below, so a wish for "ignore" cannot be ruled out here.
  if (!action.neighbors || action.neighbors->contains(CONTENT_IGNORE)) return true;
  bool found = false;
  // A cheap test by block counts: a node's neighbours lie in its own block or an adjoining one.
  // Passing it proves nothing for a single node, which is why hits are checked again.
  blocks_.for_each_loaded(BlockArea::around(block, 1),
                          [&](const Block& near) { found = found || near.cells.count(*action.neighbors) > 0; });
  return found;
}

bool PeriodicActions::has_neighbor(NodePos pos, const NodeSet& wanted) const {
  bool found = false;
  NodeArea::around(pos, 1).for_each(
      [&](NodePos near) { found = found || (near != pos && wanted.contains(blocks_.cell_at(near).id)); });
  return found;
}

ObjectCounts PeriodicActions::count_objects(BlockPos block) const {
  ObjectCounts counts = {.active_object_count = surroundings_.count_objects(block)};
  // The wider count takes in the block itself as well as those around it.
  BlockArea::around(block, 1).for_each(
      [&](BlockPos near) { counts.active_object_count_wider += surroundings_.count_objects(near); });
  return counts;
}

}  // namespace loam::headless
