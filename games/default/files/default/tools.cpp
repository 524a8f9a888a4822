// Picks, shovels, axes and swords of five materials, shears, flint, and what the bare hand can dig.
#include "default/contents.h"
#include "default/item_names.h"

namespace loam::base {
namespace {

constexpr struct Material {
  const char *name, *adjective;
  /// The highest `level` of node that it digs.
  int level;
  /// How many `cracky` ratings a pick masters, in the order of CRACKY_BY_HARDNESS.
  int pick_reach;
  double speed;
  /// Nodes of its highest level; it lasts three times as long for each level less.
  int uses;
  int damage_bonus;
} MATERIALS[] = {
    {.name = "wood", .adjective = "Wooden", .level = 1, .pick_reach = 1, .speed = 1, .uses = 20, .damage_bonus = 0},
    {.name = "stone", .adjective = "Stone", .level = 1, .pick_reach = 2, .speed = 1.5, .uses = 45, .damage_bonus = 1},
    {.name = "steel", .adjective = "Steel", .level = 2, .pick_reach = 3, .speed = 2, .uses = 30, .damage_bonus = 2},
    {.name = "gold", .adjective = "Golden", .level = 1, .pick_reach = 2, .speed = 4, .uses = 12, .damage_bonus = 0},
    {.name = "diamond", .adjective = "Diamond", .level = 3, .pick_reach = 4, .speed = 3, .uses = 50, .damage_bonus = 3},
};

/// Stone and coal, iron, diamonds, obsidian.
constexpr int CRACKY_BY_HARDNESS[] = {3, 2, 1, 4};

const struct Shape {
  const char *name, *noun, *group;
  /// For a wooden tool, by the node's rating.
  std::map<int, double> seconds;
  int damage;
} SHAPES[] = {
    {"pick", "Pickaxe", "cracky", {{3, 1.5}, {2, 3}, {1, 5}, {4, 12}}, 2},
    {"shovel", "Shovel", "crumbly", {{3, 0.5}, {2, 0.8}, {1, 2}}, 1},
    {"axe", "Axe", "choppy", {{3, 1}, {2, 1.5}, {1, 3}}, 3},
    {"sword", "Sword", "snappy", {{3, 0.2}, {2, 0.8}, {1, 2}}, 4},
};

GroupCapability digging(const Shape& shape, const Material& material) {
  GroupCapability capability{.times = shape.seconds, .uses = material.uses, .maxlevel = material.level};
  // The engine divides a time by the levels that the tool has to spare.
  for (auto& [rating, seconds] : capability.times) seconds *= material.level / material.speed;
  if (shape.group == std::string_view("cracky"))
    for (const int too_hard : std::span(CRACKY_BY_HARDNESS).subspan(material.pick_reach))
      capability.times.erase(too_hard);
  return capability;
}

void register_tool(Core& core, const Shape& shape, const Material& material) {
  const ToolCapabilities capabilities = {
      .full_punch_interval = 1,
      .max_drop_level = material.level,
      .groupcaps = {{shape.group, digging(shape, material)}},
      .damage_groups = {{"fleshy", shape.damage + material.damage_bonus}},
  };
  core.register_tool(own_item(concat(shape.name, '_', material.name)),
                     {
                         .description = concat(material.adjective, ' ', shape.noun),
                         .inventory_image = own_texture(concat("tool_", material.name, shape.name)),
                         .tool_capabilities = capabilities,
                         .sound = {.breaks = "default_tool_breaks"},
                     });
}

void register_shears(Core& core) {
  const ToolCapabilities capabilities = {
      .groupcaps = {{"snappy", {.times = {{3, 0.1}, {2, 0.4}}, .uses = 80}}},
      .damage_groups = {{"fleshy", 1}},
  };
  core.register_tool("default:shears", {
                                           .description = "Shears",
                                           .inventory_image = "default_tool_shears.png",
                                           .tool_capabilities = capabilities,
                                           .sound = {.breaks = "default_tool_breaks"},
                                       });
  core.register_craft(Shaped{"default:shears", {{"", "default:steel_ingot"}, {"default:steel_ingot", ""}}});
}

void let_hand_dig(ItemDefinition& hand) {
  hand.tool_capabilities->groupcaps = {
      {"crumbly", {.times = {{3, 0.75}, {2, 2.5}}, .uses = 0}},
      {"snappy", {.times = {{3, 0.35}}, .uses = 0}},
      {"oddly_breakable_by_hand", {.times = {{3, 0.75}, {2, 2.25}, {1, 3}}, .uses = 0}},
  };
}

}  // namespace

void register_tools(Core& core) {
  core.override_item("", let_hand_dig);
  for (const Shape& shape : SHAPES)
    for (const Material& material : MATERIALS) register_tool(core, shape, material);
  register_shears(core);
  core.register_craftitem(
      "default:flint", {.description = "Flint", .inventory_image = "default_flint.png", .groups = {{"materials", 1}}});
}

}  // namespace loam::base
