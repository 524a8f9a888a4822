#include "engine/headless/map/emerge_queue.h"

#include "engine/headless/storage/storage.h"

namespace loam::headless {
namespace {

/// This also bounds the memory, since each block stays until it is unloaded.
constexpr int BLOCKS_PER_STEP = 16;

}  // namespace

void EmergeQueue::add(BlockArea area, EmergeCallback callback) {
  const BlockArea inside = area.within(MAP_BLOCKS);
  requests_.push_back({inside.empty() ? BlockArea{area.min, area.min} : inside, std::move(callback), blame_.module()});
}

void EmergeQueue::step() {
  // The requests take turns, so that a huge one does not hold up the others.
  for (int budget = BLOCKS_PER_STEP; budget > 0 && !requests_.empty(); --budget) {
    Request request = std::move(requests_.front());
    requests_.pop_front();

    const BlockPos pos = request.area.at(request.done++);
    const EmergeAction action = emerge(pos);
    const std::int64_t remaining = request.area.volume() - request.done;
    if (request.callback)
      blame_.run_as(request.origin, request.callback, NodePos{pos.x, pos.y, pos.z}, action, remaining);
    if (remaining > 0) requests_.push_back(std::move(request));
  }
}

EmergeAction EmergeQueue::emerge(BlockPos pos) {
  Block* block = nullptr;
  try {
    block = blocks_.fetch(pos);
  } catch (const StorageError&) {
    return EmergeAction::errored;
  }
  if (!block) return EmergeAction::errored;

  const EmergeAction unloaded = block->visit ? EmergeAction::from_disk : EmergeAction::generated;
  const EmergeAction action = block->loaded ? EmergeAction::from_memory : unloaded;
  active_area_.load(*block);
  return action;
}

}  // namespace loam::headless
