/*
 * Brings the nodes of a block up to date with load-time actions it has not had yet. At start, the
 * stored list of names gets the newly registered ones at its end and is saved again; running a
 * block then compares the places of the actions with the count kept on that block. start has to
 * come first, since run would otherwise find no actions and set the block's count to 0.
 */
#include "engine/headless/map/load_actions.h"

#include <algorithm>
#include <utility>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/node_search.h"
#include "engine/headless/storage/byte_stream.h"

namespace loam::headless {
namespace {

constexpr std::string_view STORAGE_KEY = "load_actions";

Names load_names(Storage& storage) {
  const auto bytes = storage.load(Storage::NamedTable::world, STORAGE_KEY);
  if (!bytes) return {};
  ByteReader in(*bytes, "The world's list of load-time actions");
  Names names(in.count());
  for (std::string& name : names) name = in.text();
  in.finish();
  return names;
}

void store_names(Storage& storage, const Names& names) {
  ByteWriter out;
  out.number(names.size());
  for (const std::string& name : names) out.text(name);
  storage.store(Storage::NamedTable::world, STORAGE_KEY, out.bytes());
}

}  // namespace

void LoadActions::start(Storage& storage) {
  Names names = load_names(storage);
  for (const auto& definition : content_.lbms()) {
    // Names are never dropped, so places keep their meaning. With a and b stored and b and c
    // registered, b gets 1, c gets 2, and a block that has seen 2 runs just c.
    const std::uint64_t place = std::ranges::find(names, definition->name) - names.begin();
    if (place == names.size()) names.push_back(definition->name);
    if (definition->action) actions_.push_back({definition.get(), &content_.node_set(definition->nodenames), place});
  }
  ever_seen_ = names.size();
  store_names(storage, names);
}

void LoadActions::run(BlockPos pos) {
  Block* block = blocks_.find(pos);
  if (!block) return;
  // Raised before the hooks run, so that an action that fails is not tried again on the next
  // visit.
  const std::uint64_t seen = std::exchange(block->visit->load_actions_seen, ever_seen_);
  for (const Action& action : actions_)
    if (action.place >= seen) run(action, pos);
}

void LoadActions::run(const Action& action, BlockPos block) {
  for (const NodePos pos : find_nodes(blocks_, nodes_of(block).within(MAP_NODES), *action.nodes)) {
    // Read afresh, because an action on an earlier position may have changed this node.
    const Node node = content_.node(blocks_.cell_at(pos));
    if (action.nodes->contains(node))
      blame_.run_as(action.definition->mod_origin, action.definition->action, pos, node);
  }
}

}  // namespace loam::headless
