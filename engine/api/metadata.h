// What a node holds beyond its name and parameters: text fields and an inventory.
#pragma once

#include <string>
#include <string_view>

#include "engine/api/inventory.h"

namespace loam {

class Map;

/// A plain value. The engine itself reads the fields "formspec" and "infotext".
struct NodeMetadata {
  Fields fields;
  Inventory inventory;

  bool empty() const { return fields.empty() && inventory.empty(); }
  bool operator==(const NodeMetadata&) const = default;
};

/// A handle to the metadata of whatever node stands at a position, safe to keep.
class MetaRef {
 public:
  MetaRef(Map& map, NodePos pos) : map_(&map), pos_(pos) {}

  /// "" when not set.
  std::string get_string(std::string_view key) const;
  /// "" removes the field.
  void set_string(std::string_view key, std::string_view value) const;
  /// 0 when not set or not a whole number.
  int get_int(std::string_view key) const;
  void set_int(std::string_view key, int value) const;

  InvRef get_inventory() const;

  NodeMetadata to_table() const;
  void from_table(NodeMetadata metadata) const;

 private:
  Map* map_;
  NodePos pos_;
};

}  // namespace loam
