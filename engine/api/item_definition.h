// The one record that describes an item: a node, a craft item, a tool, or the hand.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/api/extras.h"
#include "engine/api/groups.h"
#include "engine/api/item_stack.h"
#include "engine/api/looks.h"
#include "engine/api/metadata.h"
#include "engine/api/node.h"
#include "engine/api/object_ref.h"
#include "engine/api/tool.h"
#include "support/text.h"

namespace loam {

enum class ItemType { none, node, craft, tool };

constexpr std::string_view type_name(ItemType type) {
  constexpr std::string_view NAMES[] = {"none", "node", "craft", "tool"};
  return NAMES[static_cast<int>(type)];
}

enum class ParamType { none, light };
enum class ParamType2 {
  none,
  flowingliquid,
  wallmounted,
  facedir,
  leveled,
  meshoptions,
  color,
  colorfacedir,
  colorwallmounted
};
enum class LiquidType { none, source, flowing };

struct DropEntry {
  Names items;
  /// The entry passes one time in so many; always when below 1.
  double rarity = 0;
  /// When given, the entry passes only for one of these tools. "~text" is any tool whose name holds the text.
  std::optional<Names> tools;
  bool inherit_color = false;
};

struct DropTable {
  /// The walk stops once so many entries have passed.
  std::optional<int> max_items;
  std::vector<DropEntry> items;
};

/// What a node drops: itself, an item string ("" for nothing), or a draw from a table.
using Drop = std::variant<std::monostate, std::string, DropTable>;

struct PointedThing {
  enum class Type { nothing, node, object };

  bool is_node() const { return type == Type::node; }

  Type type = Type::nothing;
  /// The node pointed at, and the cell in front of the pointed face.
  NodePos under, above;
  ObjectRef ref = {};
};

/// What an item hook leaves in the hand. Nothing: the hand stays as it is.
using HandResult = std::optional<ItemStack>;
/// The acting object of a hook is null when the rules act by themselves.
using ItemAction = std::function<HandResult(ItemStack, Object* user, const PointedThing&)>;

/// Written with designated initializers, in this order. The member initializers are the defaults of every item type;
/// registration fills in the default hooks.
struct ItemDefinition {
  // Set by registration.
  std::string name;
  ItemType type = ItemType::none;
  std::string_view mod_origin;
  bool registered = false;

  // Looks.
  std::string description;
  DrawType drawtype = DrawType::normal;
  /// Top, bottom, right, left, back, front; the last one given serves for the rest.
  std::vector<Tile> tiles;
  std::vector<Tile> special_tiles;
  std::string inventory_image;
  std::string wield_image;
  Vec3 wield_scale = {1, 1, 1};
  double visual_scale = 1;
  int waving = 0;
  int alpha = 255;
  bool use_texture_alpha = false;
  Color post_effect_color;

  // Light, parameters and shape.
  ParamType paramtype = ParamType::none;
  ParamType2 paramtype2 = ParamType2::none;
  std::optional<int> place_param2;
  /// Above 0: the node has a level in its param2, and this one when that is 0.
  int leveled = 0;
  bool sunlight_propagates = false;
  int light_source = 0;
  NodeBox node_box;
  /// Every registered node has one.
  std::optional<NodeBox> selection_box;

  // Substance.
  bool is_ground_content = true;
  bool walkable = true;
  bool pointable = true;
  bool diggable = true;
  bool climbable = false;
  bool buildable_to = false;
  bool floodable = false;
  bool air_equivalent = false;
  int drowning = 0;
  int damage_per_second = 0;

  // Liquids.
  LiquidType liquidtype = LiquidType::none;
  std::string liquid_alternative_flowing;
  std::string liquid_alternative_source;
  int liquid_viscosity = 0;
  bool liquid_renewable = true;
  int liquid_range = 8;

  // In the hand.
  int stack_max = 64;
  bool usable = false;
  bool liquids_pointable = false;
  std::optional<double> range;
  std::optional<std::string> node_placement_prediction;
  std::optional<ToolCapabilities> tool_capabilities;

  Groups groups;
  Drop drop;
  NodeSounds sounds;
  ToolSounds sound;

  // Older forms that are still honoured.
  bool legacy_facedir_simple = false;
  bool legacy_wallmounted = false;
  bool legacy_mineral = false;
  std::string image;
  std::string cookresult_itemstring;
  std::optional<double> furnace_cooktime;
  std::optional<double> furnace_burntime;
  std::optional<FlatToolFields> flat_tool_fields;

  // Hooks of the item.
  ItemAction on_place;
  ItemAction on_secondary_use;
  ItemAction on_use;
  std::function<HandResult(ItemStack, Object* dropper, Vec3 pos)> on_drop;
  /// Takes the place of the wear that digging adds.
  std::function<HandResult(ItemStack, Object* user, Node, const DigParams&)> after_use;

  // Hooks of the node.
  std::function<void(NodePos)> on_construct;
  std::function<void(NodePos)> on_destruct;
  /// True keeps the placed item in the stack.
  std::function<bool(NodePos, Object* placer, ItemStack&, const PointedThing&)> after_place_node;
  std::function<HandResult(NodePos, Node, Object* clicker, ItemStack, const PointedThing&)> on_rightclick;
  std::function<void(NodePos, Node, Object* puncher, const PointedThing&)> on_punch;
  std::function<bool(NodePos, Object* digger)> can_dig;
  std::function<void(NodePos, Node, Object* digger)> on_dig;
  std::function<void(NodePos, Node, const Fields& old_fields, std::vector<ItemStack>& drops)> preserve_metadata;
  std::function<void(NodePos, Node, const NodeMetadata& old_metadata, Object* digger)> after_dig_node;
  /// True starts the timer again.
  std::function<bool(NodePos, double elapsed)> on_timer;
  std::function<void(NodePos, double intensity)> on_blast;
  std::function<void(NodePos, const Fields&, Player& sender)> on_receive_fields;

  // Hooks of the node's inventory, as in DetachedCallbacks.
  std::function<int(NodePos, const InventoryMove&, Player&)> allow_metadata_inventory_move;
  std::function<int(NodePos, const InventoryTransfer&, Player&)> allow_metadata_inventory_put;
  std::function<int(NodePos, const InventoryTransfer&, Player&)> allow_metadata_inventory_take;
  std::function<void(NodePos, const InventoryMove&, Player&)> on_metadata_inventory_move;
  std::function<void(NodePos, const InventoryTransfer&, Player&)> on_metadata_inventory_put;
  std::function<void(NodePos, const InventoryTransfer&, Player&)> on_metadata_inventory_take;

  Extras extras;
};

}  // namespace loam
