// The grid of nodes. Any position is safe to pass, however far outside the map it lies.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/api/mapgen.h"
#include "engine/api/metadata.h"
#include "engine/api/node.h"

namespace loam {

/// Whether a position lies within the map; never when it is not a number.
constexpr bool is_valid_pos(Vec3 pos) {
  const auto within = [](double coordinate) { return coordinate >= -MAP_LIMIT - 0.5 && coordinate < MAP_LIMIT + 0.5; };
  return within(pos.x) && within(pos.y) && within(pos.z);
}

/// True when the view is clear.
struct Sight {
  std::optional<NodePos> blocker;
  explicit operator bool() const { return !blocker; }
};

struct PathLimits {
  /// How far the search may stray beyond the box that start and end span.
  int search_distance = 16;
  int max_jump = 1;
  int max_drop = 1;
};

/// Seconds.
struct NodeTimer {
  double timeout = 0;
  double elapsed = 0;
};

class Map {
 public:
  virtual ~Map() = default;

  /// "ignore" where the block is not loaded, and past the edge of the map.
  virtual Node get_node(NodePos pos) const = 0;
  /// Nothing where the block is not loaded; "ignore" only past the edge of the map.
  virtual std::optional<Node> get_node_or_nil(NodePos pos) const = 0;

  /// Changes whenever a node changes or a block is loaded or unloaded, so that a reader can tell that nothing has.
  virtual std::uint64_t revision() const = 0;

  /// Runs the old node's on_destruct, clears metadata and timer, sets the node and runs its on_construct.
  /// False, with nothing done, where the block is not loaded.
  virtual bool set_node(NodePos pos, Node node) = 0;
  virtual bool set_node(NodePos pos, std::string_view name, int param2 = 0) = 0;
  bool remove_node(NodePos pos) { return set_node(pos, "air"); }
  /// Changes the node alone: no hook runs, and metadata and timer stay.
  virtual bool swap_node(NodePos pos, Node node) = 0;
  virtual bool swap_node(NodePos pos, std::string_view name, int param2 = 0) = 0;

  /// The level of a `leveled` node; 0 for others.
  virtual int get_node_level(NodePos pos) const = 0;
  virtual int get_node_max_level(NodePos pos) const = 0;
  /// Gives what did not fit.
  virtual int add_node_level(NodePos pos, int level) = 0;

  /// 0 to LIGHT_SUN, now or at a time of day. Nothing where the block is not loaded.
  virtual std::optional<int> get_node_light(NodePos pos, std::optional<double> timeofday = {}) const = 0;

  /// Searches cube shells outward and leaves the centre out. Can match "ignore".
  virtual std::optional<NodePos> find_node_near(NodePos pos, int radius, const NodeSet& wanted) const = 0;
  virtual std::vector<NodePos> find_nodes_in_area(NodePos min, NodePos max, const NodeSet& wanted) const = 0;
  virtual std::vector<NodePos> find_nodes_in_area_under_air(NodePos min, NodePos max, const NodeSet& wanted) const = 0;
  /// Looks at a point every `step` nodes, both ends included. Any node but air blocks the view.
  virtual Sight line_of_sight(Vec3 from, Vec3 to, double step = 1) const = 0;
  /// The cells of a shortest way on foot, both ends included.
  virtual std::optional<std::vector<NodePos>> find_path(NodePos from, NodePos to, PathLimits limits) const = 0;

  MetaRef get_meta(NodePos pos) { return {*this, pos}; }
  virtual InvRef get_inventory(NodePos pos) = 0;
  /// Null when the node has none. Works in unloaded blocks too. Good until the next call into the engine.
  virtual const NodeMetadata* find_metadata(NodePos pos) = 0;
  /// The same, for a change that the engine must save; made when missing. Null outside the map.
  virtual NodeMetadata* edit_metadata(NodePos pos) = 0;

  /// A node has one timer, which calls its on_timer once.
  virtual void start_node_timer(NodePos pos, NodeTimer timer) = 0;
  virtual void stop_node_timer(NodePos pos) = 0;
  virtual std::optional<NodeTimer> get_node_timer(NodePos pos) const = 0;

  /// Known from the start of loading.
  virtual const MapgenParams& get_mapgen_params() const = 0;
};

}  // namespace loam
