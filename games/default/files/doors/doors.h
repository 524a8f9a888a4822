// Doors, two nodes high, and trapdoors.
#pragma once

#include "builtin/core.h"

namespace loam::doors {

inline const std::vector<Box> DOOR_LEAF = {{-0.5, -0.5, -0.5, 0.5, 0.5, -6.5 / 16}};

struct DoorTiles {
  std::string front, side;
};

struct DoorDefinition {
  /// Of the item.
  std::string description, inventory_image;
  /// Of the nodes.
  Groups groups;
  DoorTiles tiles_bottom, tiles_top;
  std::vector<Box> node_box_bottom = DOOR_LEAF, node_box_top = DOOR_LEAF;
  std::vector<Box> selection_box_bottom = DOOR_LEAF, selection_box_top = DOOR_LEAF;
  /// Only the player who placed it may open it or dig it.
  bool only_placer_can_open = false;
};

/// Registers the item `name`, and the halves of its two mirrored variants: "_b_1", "_t_1", "_b_2" and "_t_2".
void register_door(Core& core, const std::string& name, const DoorDefinition& definition);

/// Whether `name` is a door's item. A door goes into the cell in front of the pointed face and the one above that.
bool is_door(const Content& content, std::string_view name);

/// On both halves of a door that only its placer may open or dig, that player's name.
inline constexpr std::string_view OWNER_KEY = "doors_owner";

void load(Core& core);

}  // namespace loam::doors
