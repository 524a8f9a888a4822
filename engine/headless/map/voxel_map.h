// The headless engine's map: blocks with their light, metadata and timers, and all that happens to nodes over time.
#pragma once

#include <memory>
#include <span>

#include "engine/api/blame.h"
#include "engine/api/map.h"
#include "engine/api/server.h"
#include "engine/headless/map/block_store.h"
#include "engine/headless/map/map_surroundings.h"

namespace loam::headless {

class VoxelMap final : public Map {
 public:
  /// `params` are for a new world; one that exists keeps its own. `random_seed` drives the periodic node actions.
  VoxelMap(ContentRegistry& content, Storage& storage, Blame& blame, MapSurroundings& surroundings,
           const MapgenParams& params, std::uint64_t random_seed);
  ~VoxelMap() override;

  Node get_node(NodePos pos) const override;
  std::optional<Node> get_node_or_nil(NodePos pos) const override;
  bool set_node(NodePos pos, Node node) override;
  bool set_node(NodePos pos, std::string_view name, int param2 = 0) override;
  bool swap_node(NodePos pos, Node node) override;
  bool swap_node(NodePos pos, std::string_view name, int param2 = 0) override;
  int get_node_level(NodePos pos) const override;
  int get_node_max_level(NodePos pos) const override;
  int add_node_level(NodePos pos, int level) override;
  std::optional<int> get_node_light(NodePos pos, std::optional<double> timeofday = {}) const override;
  std::optional<NodePos> find_node_near(NodePos pos, int radius, const NodeSet& wanted) const override;
  std::vector<NodePos> find_nodes_in_area(NodePos min, NodePos max, const NodeSet& wanted) const override;
  std::vector<NodePos> find_nodes_in_area_under_air(NodePos min, NodePos max, const NodeSet& wanted) const override;
  Sight line_of_sight(Vec3 from, Vec3 to, double step = 1) const override;
  std::optional<std::vector<NodePos>> find_path(NodePos from, NodePos to, PathLimits limits) const override;
  InvRef get_inventory(NodePos pos) override;
  const NodeMetadata* find_metadata(NodePos pos) override;
  NodeMetadata* edit_metadata(NodePos pos) override;
  void start_node_timer(NodePos pos, NodeTimer timer) override;
  void stop_node_timer(NodePos pos) override;
  std::optional<NodeTimer> get_node_timer(NodePos pos) const override;
  const MapgenParams& get_mapgen_params() const override;

  /// Once loading has ended: makes the generator and resolves the node actions.
  void start();
  Vec3 find_spawn();

  /// Makes exactly the cubes of blocks around these active, loading them at once. Cheap while nothing has changed.
  void set_active_area(std::span<const BlockPos> centres, int range);
  bool is_active(BlockPos block) const {
    const Block* found = blocks_.find(block);
    return found && found->active;
  }
  bool is_loaded(BlockPos block) const { return blocks_.find(block); }
  /// Loads or generates a block, without making it active. Does nothing outside the map.
  void load_block(BlockPos block);

  /// The node that the world holds, also where its block is not loaded, which it stays: as stored, or else as the
  /// generator makes it. "ignore" outside the map. Throws StorageError for a damaged block.
  Node read_node(NodePos pos);
  /// For physics: the cell, which is "ignore" where nothing is loaded.
  Cell cell_at(NodePos pos) const { return blocks_.cell_at(pos); }
  /// For physics: all cells of a block by index_in_block, or null when it is not loaded. Good until the map changes.
  const Cell* cells_of(BlockPos block) const {
    const Block* found = blocks_.find(block);
    return found ? found->cells.data() : nullptr;
  }
  /// Changes whenever a node changes or a block is loaded or unloaded: anywhere, and in that block.
  std::uint64_t revision() const override { return blocks_.revision(); }
  std::uint64_t revision(BlockPos block) const {
    const Block* found = blocks_.find(block);
    return found ? found->revision : 0;
  }

  /// Node timers, periodic actions, liquids, emerging and unloading.
  void step(double dtime);
  /// Hands everything that has changed to the storage; the caller commits.
  void save();

  /// Whose doing the node changes from now on are, for rollback. "" is nobody's.
  void set_actor(std::string actor);
  std::vector<RollbackAction> rollback_get_node_actions(NodePos pos, int range, int seconds, int limit);
  RevertResult rollback_revert_actions_by(std::string_view actor, int seconds);
  void emerge_area(NodePos corner1, NodePos corner2, EmergeCallback callback);
  /// The nodes alone; active blocks are generated anew at once.
  bool delete_area(NodePos corner1, NodePos corner2);
  bool fix_light(NodePos corner1, NodePos corner2);

 private:
  struct Parts;

  ContentRegistry& content_;
  MapSurroundings& surroundings_;
  BlockStore blocks_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace loam::headless
