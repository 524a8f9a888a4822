/*
 * Removes leaves that have no trunk in reach, at a limited cost per step. Each global step refills
 * a budget of searches and now and then sweeps the cache. The periodic action on a leaf calls
 * decay_without_trunk, which tries the cached trunk first, then spends one search, and either
 * remembers the trunk it finds or sheds the leaf. The budget starts at zero, so no search happens
 * before the first step.
 */
#include "default/leaf_decay.h"

#include "builtin/game/falling.h"
#include "builtin/game/item_entity.h"
#include "builtin/game/node_drops.h"
#include "support/step_time.h"

namespace loam::base {
namespace {

constexpr double SEARCHES_PER_SECOND = 5000;
constexpr double SECONDS_BETWEEN_SWEEPS = 30;

/// The inverse of hash_node_position.
constexpr NodePos position_of(std::uint64_t key) {
  // Each coordinate takes 16 bits and is stored with 32768 added, x lowest, then y, then z. A
  // stored 32775 gives back 7.
  const auto coordinate = [key](int shift) { return static_cast<int>(key >> shift & 0xffff) - 32768; };
  return {coordinate(0), coordinate(16), coordinate(32)};
}
// Checks the round trip at both ends of the map while compiling, so a change in the packing of the
// hash cannot go unnoticed.
static_assert(position_of(hash_node_position({-MAP_LIMIT, 7, MAP_LIMIT})) == NodePos{-MAP_LIMIT, 7, MAP_LIMIT});

}  // namespace

// The step hook is bound to this object, so it must outlive the steps of `core`.
LeafDecay::LeafDecay(Core& core) : core_(core), trunks_(core.content.node_set({"ignore", "group:tree"})) {
  core.register_globalstep(hook(&LeafDecay::step, *this));
}

void LeafDecay::step(double dtime) {
  // This is assigned, not added, so unused searches do not pile up. A step of 0.1 seconds allows
  // 500.
  leafdecay_trunk_find_allow_accumulator = to_int(dtime * SEARCHES_PER_SECOND);

  if (!has_elapsed(since_sweep_, dtime, SECONDS_BETWEEN_SWEEPS)) return;
  std::erase_if(leafdecay_trunk_cache,
                [&](const auto& entry) { return !core_.map.get_node_or_nil(position_of(entry.first)); });
}

void LeafDecay::decay_without_trunk(NodePos pos) {
  const Node leaf = core_.map.get_node(pos);
  // Any `param2` other than 0 exempts a leaf for good.
  const bool placed_by_hand = leaf.param2 != 0;
  if (placed_by_hand || has_cached_trunk(pos)) return;

  const int radius = leaf.group("leafdecay");
  // A leaf that meets an empty budget is left alone and gets its chance when the action next picks
  // it.
  if (radius == 0 || leafdecay_trunk_find_allow_accumulator <= 0) return;
  --leafdecay_trunk_find_allow_accumulator;

  const auto trunk = core_.map.find_node_near(pos, radius, trunks_);
  if (!trunk)
    shed(pos, leaf);
  else if (leafdecay_enable_cache)
    leafdecay_trunk_cache[hash_node_position(pos)] = *trunk;
}

// The remembered position is checked against the map again, as the trunk may have been cut since.
// A stale entry is erased, and the caller goes on to a fresh search in the same call.
bool LeafDecay::has_cached_trunk(NodePos pos) {
  if (!leafdecay_enable_cache) return false;
  const auto cached = leafdecay_trunk_cache.find(hash_node_position(pos));
  if (cached == leafdecay_trunk_cache.end()) return false;
  if (trunks_.contains(core_.map.get_node(cached->second))) return true;
  leafdecay_trunk_cache.erase(cached);
  return false;
}

void LeafDecay::shed(NodePos pos, Node leaf) {
  // Without `leafdecay_drop` a leaf sheds the other items among its drops, but not itself.
  const bool drops_itself = leaf.group("leafdecay_drop") != 0;
  const auto scatter = [&] { return core_.random.fraction() - 0.5; };
  for (const std::string& item : get_node_drops(core_, leaf))
    if (drops_itself || item != leaf.name()) spawn_item(core_, Vec3(pos) + Vec3{scatter(), scatter(), scatter()}, item);
  // The leaf has to be gone before nodeupdate looks at the neighbours, or they would still find it
  // there as support.
  core_.map.remove_node(pos);
  nodeupdate(core_, pos);
}

}  // namespace loam::base
