// Hoes, and tilling.
#include <algorithm>

#include "builtin/game/wear.h"
#include "creative/creative.h"
#include "engine/api/item_name.h"
#include "farming/farming.h"

namespace loam::farming {

void Farming::register_hoe(std::string_view name, const HoeDefinition& hoe) {
  // Taken first, because the bare name is needed as the output of the recipe, while the
  // registration puts a colon before it.
  name = registered_name(name);
  // The wear per use is a division by one less than the uses, so a single use would divide by
  // zero.
  if (hoe.max_uses < 2) throw LoadError("Hoe ", name, " must last at least 2 uses");

  // Copies the number of uses, since `hoe` is only a reference into the caller and the callback
  // runs long after this returns.
  const auto till = [this, uses = hoe.max_uses](ItemStack stack, Object* user, const PointedThing& pointed) {
    return hoe_on_use(std::move(stack), user, pointed, uses);
  };
  core_.register_tool(concat(':', name), {
                                             .description = hoe.description,
                                             .inventory_image = hoe.inventory_image,
                                             .groups = hoe.groups,
                                             .sound = {.breaks = "default_tool_breaks"},
                                             .on_use = till,
                                             .extras = {Hoe{hoe.max_uses}},
                                         });

  // The usual shape is two of the material over a column of two sticks; the empty string keeps the
  // left cell of the handle rows free. An explicit recipe wins over the material, and with neither
  // the hoe is registered but cannot be crafted.
  const Names head(2, hoe.material), handle = {"", "group:stick"};
  if (!hoe.recipe.empty())
    core_.register_craft(Shaped{.output = std::string(name), .recipe = hoe.recipe});
  else if (!hoe.material.empty())
    core_.register_craft(Shaped{.output = std::string(name), .recipe = {head, handle, handle}});
}

Tilling tilling_at(const Map& map, NodePos pos) {
  const Node ground = map.get_node(pos);
  const Soil* soil = ground.def->extras.find<Soil>();
  // The group must be exactly 1, so farmland, at 2 or more, is not tilled again even though it
  // carries a Soil too. Both farmland names must be filled in, as hoe_on_use sets the dry one
  // without a further check.
  if (ground.group("soil") != 1 || !soil || soil->dry.empty() || soil->wet.empty()) return Tilling::not_tillable;
  return map.get_node(pos.above()).is_air() ? Tilling::tills : Tilling::covered;
}

HandResult Farming::hoe_on_use(ItemStack stack, Object* user, const PointedThing& pointed, int uses) const {
  // Asked before protection, so a click on ground that could not be tilled anyway reports no
  // violation.
  if (!pointed.is_node() || tilling_at(core_.map, pointed.under) != Tilling::tills) return {};
  if (is_refused(pointed, player_name(user))) return {};

  // Cannot be null, since tilling_at answers `tills` only where it found a Soil. The reference
  // leads into the node's definition rather than the map cell, so it does not change when the cell
  // is overwritten.
  const Soil& soil = *core_.map.get_node(pointed.under).def->extras.find<Soil>();
  core_.map.set_node(pointed.under, soil.dry);
  core_.effects.sound_play("default_dig_crumbly", {.pos = pointed.under, .gain = 0.5});
  // With 30 uses, each tilling adds a 29th of MAX_WEAR, rounded down. The lower limit of 1 guards
  // the division for direct callers, who do not pass the check in register_hoe. Creative players
  // wear nothing.
  if (!creative_.is_enabled_for(player_name(user)))
    wear_tool(core_.effects, stack, ItemStack::MAX_WEAR / std::max(1, uses - 1), pointed.above);
  return stack;
}

void Farming::register_hoes() {
  struct Row {
    const char *name, *description, *image;
    int max_uses;
    const char* material;
    Groups groups;
  };
  // Rows that end at the material leave `groups` empty.
  const Row rows[] = {
      {"farming:hoe_wood", "Wooden Hoe", "farming_tool_woodhoe.png", 30, "group:wood", {{"flammable", 2}}},
      {"farming:hoe_stone", "Stone Hoe", "farming_tool_stonehoe.png", 90, "group:stone"},
      {"farming:hoe_steel", "Steel Hoe", "farming_tool_steelhoe.png", 500, "default:steel_ingot"},
      // Worlds hold the gold hoe under this name.
      {"farming:gold_mese", "Gold Hoe", "farming_tool_goldhoe.png", 350, "default:gold_ingot"},
      {"farming:hoe_diamond", "Diamond Hoe", "farming_tool_diamondhoe.png", 1000, "default:diamond"},
  };
  // `recipe` is left out, so each of these hoes gets the usual shape from its material.
  for (const Row& row : rows)
    register_hoe(row.name, {
                               .description = row.description,
                               .inventory_image = row.image,
                               .max_uses = row.max_uses,
                               .groups = row.groups,
                               .material = row.material,
                           });
}

}  // namespace loam::farming
