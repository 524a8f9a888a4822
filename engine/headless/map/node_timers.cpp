/*
 * Keeps a timer per node in its block, and fires those that have run out. A step first ages the
 * timers of all active blocks and notes the due ones, then fires them one by one, since hooks may
 * start and stop timers while the lists would still be walked.
 */
#include "engine/headless/map/node_timers.h"

#include <cmath>

#include "engine/headless/items/content_registry.h"
#include "support/step_time.h"

namespace loam::headless {
namespace {

// The tolerance makes up for rounding in the summed step times, which could otherwise delay a
// timer by a step.
bool is_due(NodeTimer timer) { return timer.elapsed + TIME_TOLERANCE >= timer.timeout; }

}  // namespace

std::optional<NodeTimer> NodeTimers::get(NodePos pos) {
  const Block* block = blocks_.fetch_existing(pos);
  const NodeTimer* timer = block ? lookup(block->timers, index_in_block(pos)) : nullptr;
  return timer ? std::optional(*timer) : std::nullopt;
}

void NodeTimers::start(NodePos pos, NodeTimer timer) {
  Block* block = blocks_.fetch_holding(pos);
  // A timer with NaN in it would never compare as due and would stay in the block for good.
  if (!block || std::isnan(timer.timeout) || std::isnan(timer.elapsed)) return;
  block->timers[index_in_block(pos)] = timer;
  block->unsaved = true;
}

void NodeTimers::stop(NodePos pos) {
  if (!get(pos)) return;
  Block& block = *blocks_.fetch_holding(pos);
  block.timers.erase(index_in_block(pos));
  block.unsaved = true;
}

void NodeTimers::step(std::span<Block* const> active, double dtime) {
  due_.clear();
  for (Block* block : active) {
    for (auto& [index, timer] : block->timers) {
      timer.elapsed += dtime;
      block->unsaved = true;
      if (is_due(timer)) due_.push_back(node_in_block(block->pos, index));
    }
  }
  for (const NodePos pos : due_) fire(pos);
}

void NodeTimers::fire(NodePos pos) {
  // An earlier timer of this step may have stopped or restarted this one.
  const std::optional<NodeTimer> timer = get(pos);
  if (!timer || !is_due(*timer)) return;
  // Removed before the hook runs, so that a timer found afterwards must be one the hook started,
  // and is kept. Otherwise a hook that returns true gets the same timeout again, counted from 0.
  stop(pos);

  const ItemDefinition& node = content_.definition(blocks_.cell_at(pos).id);
  const bool again = node.on_timer && blame_.run_as(node.mod_origin, node.on_timer, pos, timer->elapsed);
  if (again && !get(pos)) start(pos, {.timeout = timer->timeout});
}

}  // namespace loam::headless
