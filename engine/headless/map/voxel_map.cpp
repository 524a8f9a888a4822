/*
 * Joins the parts of the map over one BlockStore and passes most calls on to them. Node changes go
 * through the editor, which is given the light, the liquids and the rollback log. Const queries
 * read what is loaded, while those that fetch can bring in further blocks. start has to run before
 * anything that needs the generator, which does not exist until then.
 */
#include "engine/headless/map/voxel_map.h"

#include <algorithm>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/emerge_queue.h"
#include "engine/headless/map/node_editor.h"
#include "engine/headless/map/node_search.h"
#include "engine/headless/map/node_timers.h"
#include "engine/headless/map/path_search.h"
#include "engine/headless/map/saved_mapgen.h"

namespace loam::headless {
namespace {

/// The bits of param2 that hold a level, and so the highest level.
constexpr int MAX_LEVEL = 63;

Cell cell_of(Node node) { return {node.id, node.param1, node.param2}; }

// The result is in whole blocks, so a call that goes through here acts on more than the nodes
// between its corners: even with both corners on one node, delete_area covers that node's entire
// block.
BlockArea blocks_between(NodePos corner1, NodePos corner2) { return blocks_of(NodeArea::between(corner1, corner2)); }

}  // namespace

// Members are built in the order of their declaration, and later ones take references to earlier
// ones: the editor to the light, liquids and log, the active area to both kinds of actions, the
// emerge queue to the active area. Moving a declaration can hand out a part that is not built yet.
struct VoxelMap::Parts {
  Parts(VoxelMap& map, Storage& world_storage, Blame& blame, const MapgenParams& new_params, std::uint64_t seed)
      : storage(world_storage),
        params(load_mapgen_params(storage).value_or(new_params)),
        light(map.content_, map.blocks_),
        liquids(map.content_, map.blocks_, map),
        rollback_log(map.content_, storage, map.surroundings_),
        editor(map.content_, map.blocks_, blame, light, liquids, rollback_log),
        timers(map.content_, map.blocks_, blame),
        load_actions(map.content_, map.blocks_, blame),
        periodic_actions(map.content_, map.blocks_, blame, map.surroundings_, seed),
        active_area(map.blocks_, map.surroundings_, load_actions, periodic_actions),
        emerge_queue(map.blocks_, active_area, blame) {}

  Storage& storage;
  // A record in the storage wins over the parameters passed in, so these count only for a world
  // without one.
  MapgenParams params;
  // Null until VoxelMap::start; find_spawn uses it without a check.
  std::unique_ptr<Generator> generator;
  Light light;
  Liquids liquids;
  RollbackLog rollback_log;
  NodeEditor editor;
  NodeTimers timers;
  LoadActions load_actions;
  PeriodicActions periodic_actions;
  ActiveArea active_area;
  EmergeQueue emerge_queue;
};

// parts_ is declared last in the class, so the content, surroundings and blocks exist when Parts
// binds to them, and the parts are destroyed before the blocks.
VoxelMap::VoxelMap(ContentRegistry& content, Storage& storage, Blame& blame, MapSurroundings& surroundings,
                   const MapgenParams& params, std::uint64_t random_seed)
    : content_(content),
      surroundings_(surroundings),
      blocks_(content, storage),
      parts_(std::make_unique<Parts>(*this, storage, blame, params, random_seed)) {}

// Defined here because unique_ptr can only delete Parts where the type is complete.
VoxelMap::~VoxelMap() = default;

void VoxelMap::start() {
  parts_->generator = make_generator(parts_->params, content_);
  // Gives a new world its record; for an existing one this writes back what was loaded. It comes
  // after make_generator, so that parameters for which that throws are not stored.
  store_mapgen_params(parts_->storage, parts_->params);
  parts_->load_actions.start(parts_->storage);
  parts_->periodic_actions.start();
  parts_->light.start(*parts_->generator);
  blocks_.start(*parts_->generator);
}

void VoxelMap::step(double dtime) {
  parts_->timers.step(parts_->active_area.blocks(), dtime);
  // Takes no blocks, unlike its neighbours here, because the periodic actions hold on to the ones
  // given to set_blocks.
  parts_->periodic_actions.step(dtime);
  parts_->liquids.step(parts_->active_area.blocks(), dtime);
  parts_->emerge_queue.step();
  parts_->light.step(dtime);
  blocks_.step(dtime);
}

void VoxelMap::save() {
  parts_->active_area.record_visits();
  blocks_.save();
  parts_->rollback_log.save();
}

const MapgenParams& VoxelMap::get_mapgen_params() const { return parts_->params; }

Vec3 VoxelMap::find_spawn() { return parts_->generator->find_spawn(); }

void VoxelMap::set_active_area(std::span<const BlockPos> centres, int range) {
  parts_->active_area.set(centres, range);
}

void VoxelMap::load_block(BlockPos block) {
  if (Block* fetched = blocks_.fetch(block)) parts_->active_area.load(*fetched);
}

Node VoxelMap::get_node(NodePos pos) const { return content_.node(cell_at(pos)); }

Node VoxelMap::read_node(NodePos pos) { return content_.node(blocks_.fetch_cell(pos)); }

std::optional<Node> VoxelMap::get_node_or_nil(NodePos pos) const {
  const Node node = get_node(pos);
  // Only a position inside the map can give nothing. Outside it, the caller gets the "ignore" node
  // itself.
  return node.is_ignore() && in_map(pos) ? std::nullopt : std::optional(node);
}

bool VoxelMap::set_node(NodePos pos, Node node) { return parts_->editor.set(pos, cell_of(node)); }

bool VoxelMap::set_node(NodePos pos, std::string_view name, int param2) {
  return set_node(pos, content_.node(name, param2));
}

bool VoxelMap::swap_node(NodePos pos, Node node) { return parts_->editor.swap(pos, cell_of(node)); }

bool VoxelMap::swap_node(NodePos pos, std::string_view name, int param2) {
  return swap_node(pos, content_.node(name, param2));
}

// Zero in the level bits stands for the definition's own level, capped at 63. With leveled = 8, a
// param2 of 0 gives 8, and 84, which is 64 + 20, gives 20.
int VoxelMap::get_node_level(NodePos pos) const {
  const Node node = get_node(pos);
  if (node.def->leveled <= 0) return 0;
  const int level = node.param2 & MAX_LEVEL;
  return level > 0 ? level : std::min(node.def->leveled, MAX_LEVEL);
}

int VoxelMap::get_node_max_level(NodePos pos) const { return get_node(pos).def->leveled > 0 ? MAX_LEVEL : 0; }

// Returns the part of the change that did not fit. At level 60, adding 10 stores 63 and returns 7;
// at level 10, adding -100 stops at 1 and returns -91. The level cannot reach 0, which would read
// as the definition's own level. A node without levels returns the whole amount.
int VoxelMap::add_node_level(NodePos pos, int level) {
  const int present = get_node_level(pos);
  if (present == 0) return level;
  const int added = std::clamp(level, 1 - present, MAX_LEVEL - present);
  const Node node = get_node(pos);
  // The bits above the level are kept: adding 5 to a param2 of 84 gives 64 | 25, which is 89.
  swap_node(pos, node.with_param2((node.param2 & ~MAX_LEVEL) | (present + added)));
  return level - added;
}

std::optional<int> VoxelMap::get_node_light(NodePos pos, std::optional<double> timeofday) const {
  if (cell_at(pos).id == CONTENT_IGNORE) return {};
  // Tests whether a time was given, not its value, so 0 counts as a time.
  return parts_->light.at(pos, timeofday ? *timeofday : surroundings_.timeofday());
}

std::optional<NodePos> VoxelMap::find_node_near(NodePos pos, int radius, const NodeSet& wanted) const {
  return find_nearest_node(blocks_, pos, radius, wanted);
}

std::vector<NodePos> VoxelMap::find_nodes_in_area(NodePos min, NodePos max, const NodeSet& wanted) const {
  return find_nodes(blocks_, NodeArea::between(min, max), wanted);
}

std::vector<NodePos> VoxelMap::find_nodes_in_area_under_air(NodePos min, NodePos max, const NodeSet& wanted) const {
  std::vector<NodePos> found = find_nodes_in_area(min, max, wanted);
  // Air itself is dropped even when it is wanted. The node above may lie outside the area, and if
  // its block is not loaded it reads as "ignore", which drops the node below it.
  std::erase_if(found,
                [&](NodePos pos) { return cell_at(pos).id == CONTENT_AIR || cell_at(pos.above()).id != CONTENT_AIR; });
  return found;
}

Sight VoxelMap::line_of_sight(Vec3 from, Vec3 to, double step) const { return trace_sight(blocks_, from, to, step); }

std::optional<std::vector<NodePos>> VoxelMap::find_path(NodePos from, NodePos to, PathLimits limits) const {
  return search_path(blocks_, content_, from, to, limits);
}

InvRef VoxelMap::get_inventory(NodePos pos) { return surroundings_.inventories().at(InventoryLocation::of_node(pos)); }

const NodeMetadata* VoxelMap::find_metadata(NodePos pos) {
  const Block* block = blocks_.fetch_existing(pos);
  const NodeMetadata* metadata = block ? lookup(block->metadata, index_in_block(pos)) : nullptr;
  // Empty metadata counts as none, so an entry that edit_metadata made and nobody filled does not
  // show.
  return metadata && !metadata->empty() ? metadata : nullptr;
}

NodeMetadata* VoxelMap::edit_metadata(NodePos pos) {
  Block* block = blocks_.fetch_holding(pos);
  if (!block) return nullptr;
  // Marked before the caller has written anything, because edits through the returned pointer do
  // not pass through the map.
  block->unsaved = true;
  // Creates an empty entry if the node has none.
  return &block->metadata[index_in_block(pos)];
}

void VoxelMap::start_node_timer(NodePos pos, NodeTimer timer) { parts_->timers.start(pos, timer); }

void VoxelMap::stop_node_timer(NodePos pos) { parts_->timers.stop(pos); }

std::optional<NodeTimer> VoxelMap::get_node_timer(NodePos pos) const { return parts_->timers.get(pos); }

void VoxelMap::set_actor(std::string actor) { parts_->rollback_log.set_actor(std::move(actor)); }

std::vector<RollbackAction> VoxelMap::rollback_get_node_actions(NodePos pos, int range, int seconds, int limit) {
  return parts_->rollback_log.actions_near(pos, range, seconds, limit);
}

RevertResult VoxelMap::rollback_revert_actions_by(std::string_view actor, int seconds) {
  // The changes leave the log before they are reverted. They come newest first, so that undoing
  // them in turn takes a node that went from A to B to C back through B to A.
  return parts_->editor.revert(parts_->rollback_log.take_changes_by(actor, seconds), surroundings_);
}

void VoxelMap::emerge_area(NodePos corner1, NodePos corner2, EmergeCallback callback) {
  parts_->emerge_queue.add(blocks_between(corner1, corner2), std::move(callback));
}

bool VoxelMap::delete_area(NodePos corner1, NodePos corner2) {
  const BlockArea area = blocks_between(corner1, corner2);
  // Forgotten before the erasing, since active blocks are generated anew at once and should not
  // meet light worked out from the old nodes.
  parts_->light.forget(area);
  parts_->active_area.erase(area);
  return true;
}

bool VoxelMap::fix_light(NodePos corner1, NodePos corner2) {
  parts_->light.forget(blocks_between(corner1, corner2));
  return true;
}

}  // namespace loam::headless
