/*
 * Keeps the set of active blocks around the given centres and carries blocks through first visit,
 * activation and deactivation. A change of centres or range is worked out in full before any state
 * is touched; then blocks leave, others join, and the surroundings and load actions hear of it
 * last. Time away is measured from the moment stored in a block's visit.
 */
#include "engine/headless/map/active_area.h"

#include <algorithm>

namespace loam::headless {
namespace {

/// Some 36,000 blocks a player; a larger setting would only exhaust the memory.
constexpr int MAX_RANGE = 16;

}  // namespace

void ActiveArea::set(std::span<const BlockPos> centres, int range) {
  if (range == range_ && std::ranges::equal(centres, centres_)) return;
  // A damaged block throws here, before anything has changed.
  std::vector<Block*> wanted = fetch_around(centres, std::min(range, MAX_RANGE));
  centres_.assign(centres.begin(), centres.end());
  // The range as asked for is kept, not the limited one, so that repeating the same call returns
  // early.
  range_ = range;

  // The search needs the position order that fetch_around provides.
  for (Block* block : blocks_)
    if (!std::ranges::binary_search(wanted, block->pos, {}, &Block::pos)) deactivate(*block);
  blocks_ = std::move(wanted);
  periodic_actions_.set_blocks(blocks_);

  std::vector<BlockPos> generated, activated;
  for (Block* block : blocks_) {
    if (block->active) continue;
    // Must come before activate, which reads the visit without testing it.
    if (begin_first_visit(*block)) generated.push_back(block->pos);
    activate(*block);
    activated.push_back(block->pos);
  }
  // Reports wait until all blocks are active, and go by position instead of by pointer.
  for (const BlockPos pos : generated) surroundings_.on_block_generated(pos);
  for (const BlockPos pos : activated) load_actions_.run(pos);
  for (const BlockPos pos : activated) surroundings_.on_block_activated(pos);
}

std::vector<Block*> ActiveArea::fetch_around(std::span<const BlockPos> centres, int range) {
  std::vector<Block*> blocks;
  for (const BlockPos centre : centres) {
    if (!MAP_BLOCKS.contains(centre)) continue;
    BlockArea::around(centre, range).for_each([&](BlockPos pos) {
      if (Block* block = store_.fetch(pos)) blocks.push_back(block);
    });
  }
  // Areas of nearby centres overlap; sorting brings repeats together for unique. Two adjacent
  // centres at range 1 give 54 entries but 36 blocks.
  std::ranges::sort(blocks, {}, &Block::pos);
  blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
  return blocks;
}

void ActiveArea::load(Block& block) {
  store_.load(block);
  if (begin_first_visit(block)) surroundings_.on_block_generated(block.pos);
}

void ActiveArea::erase(BlockArea area) {
  const std::vector<BlockPos> renewed = store_.erase(area);
  for (const BlockPos pos : renewed) begin_first_visit(*store_.find(pos));
  for (const BlockPos pos : renewed) surroundings_.on_block_generated(pos);
}

void ActiveArea::record_visits() {
  for (Block* block : blocks_) block->visit->last_active = surroundings_.game_time();
}

bool ActiveArea::begin_first_visit(Block& block) {
  if (block.visit) return false;
  block.visit = Visit{.load_actions_seen = load_actions_.ever_seen()};
  return true;
}

void ActiveArea::activate(Block& block) {
  store_.load(block);
  block.active = true;
  // A block on its first visit has no such time, so it has nothing to make up for.
  if (const auto then = block.visit->last_active)
    periodic_actions_.add_missed_runs(block, surroundings_.game_time() - *then);
}

void ActiveArea::deactivate(Block& block) {
  block.active = false;
  block.visit->last_active = surroundings_.game_time();
  store_.load(block);
}

}  // namespace loam::headless
