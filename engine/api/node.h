// A node as the rules see it, and sets of node kinds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace loam {

struct ItemDefinition;

/// The number of a node kind within one run.
using ContentId = std::uint16_t;
inline constexpr ContentId CONTENT_IGNORE = 0;
inline constexpr ContentId CONTENT_AIR = 1;

/// The brightest light that a node can give, and the light of the open sun.
inline constexpr int LIGHT_MAX = 14;
inline constexpr int LIGHT_SUN = 15;

/// A copy of one cell of the map. Made by Map::get_node and Content::node.
struct Node {
  /// Never null. A name that is not registered has a stand-in with the node defaults and `registered` false.
  const ItemDefinition* def;
  ContentId id;
  std::uint8_t param1 = 0;
  std::uint8_t param2 = 0;

  const std::string& name() const;
  /// Its rating in a group; 0 outside it. Code that runs every step asks a NodeSet instead.
  int group(std::string_view group) const;
  bool is_air() const { return id == CONTENT_AIR; }
  bool is_ignore() const { return id == CONTENT_IGNORE; }
  Node with_param2(int value) const { return {def, id, param1, static_cast<std::uint8_t>(value)}; }
};

/// The nodes that a list of names and "group:" entries stands for. Made, and kept current, by Content::node_set.
class NodeSet {
 public:
  bool contains(ContentId id) const { return id < members_.size() && members_[id]; }
  bool contains(Node node) const { return contains(node.id); }

  void assign(std::vector<std::uint8_t> members) { members_ = std::move(members); }

 private:
  std::vector<std::uint8_t> members_;
};

}  // namespace loam
