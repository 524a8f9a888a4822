// The framework's own items: meat and leather, and the tools for keeping animals.
#include "builtin/game/eating.h"
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

// The raw and cooked fields are item names; the description is the bare word that "Raw" or
// "Cooked" is put before.
struct Meat {
  std::string raw, cooked, description, raw_image, cooked_image;
};

// Registers both items and the cooking recipe that links them. item_drop depends on that link: a
// mob killed by fire that would leave "mobs:meat_raw" leaves "mobs:meat" instead.
void register_meat(Core& core, const Meat& meat) {
  core.register_craftitem(meat.raw, {
                                        .description = "Raw " + meat.description,
                                        .inventory_image = meat.raw_image,
                                        .groups = {{"food_meat_raw", 1}, {"flammable", 2}},
                                        .on_use = item_eat(core, 3),
                                    });
  core.register_craftitem(meat.cooked, {
                                           .description = "Cooked " + meat.description,
                                           .inventory_image = meat.cooked_image,
                                           .groups = {{"food_meat", 1}, {"flammable", 2}},
                                           .on_use = item_eat(core, 8),
                                       });
  core.register_craft(Cooking{.output = meat.cooked, .recipe = meat.raw, .cooktime = 5});
}

// The common shape of the framework's plain items, which differ only in their text and image. The
// strings are taken by value and moved into the definition.
ItemDefinition flammable(std::string description, std::string image) {
  return {.description = std::move(description), .inventory_image = std::move(image), .groups = {{"flammable", 2}}};
}

void register_recipes(Core& core) {
  // The ingredients belong to other mods, whose item names must match these for the recipes to be
  // craftable.
  const std::string string = "farming:string", steel = "default:steel_ingot", stone = "default:stone";
  // Shapeless, so the three ingredients may lie anywhere in the grid, unlike those of the shaped
  // recipes below.
  core.register_craft(Shapeless{.output = "mobs:nametag", .recipe = {"default:paper", "dye:black", string}});
  core.register_craft(Shaped{
      .output = "mobs:lasso",
      .recipe = {{string, "", string}, {"", "default:diamond", ""}, {string, "", string}},
  });
  // The stick is given as a group, so an item of any mod that is in that group will do.
  core.register_craft(Shaped{.output = "mobs:shears", .recipe = {{"", steel, ""}, {"", "group:stick", steel}}});
  core.register_craft(Shaped{
      .output = "mobs:protector",
      .recipe = {{stone, stone, stone}, {stone, "default:goldblock", stone}, {stone, stone, stone}},
  });

  // Burning times are in seconds. The rune and the shears get no fuel entry here, although they
  // share the flammable group.
  core.register_craft(Fuel{.recipe = "mobs:nametag", .burntime = 3});
  core.register_craft(Fuel{.recipe = "mobs:lasso", .burntime = 7});
  core.register_craft(Fuel{.recipe = "mobs:leather", .burntime = 4});
}

}  // namespace

void Mobs::register_items() {
  core.register_craftitem("mobs:nametag", flammable("Name Tag", "mobs_nametag.png"));
  core.register_craftitem("mobs:leather", flammable("Leather", "mobs_leather.png"));
  core.register_craftitem("mobs:protector", flammable("Mob Protection Rune", "mobs_protector.png"));
  // The lasso and the shears are tools, which do not stack and can carry wear.
  core.register_tool("mobs:lasso", flammable("Lasso (right-click animal to put in inventory)", "mobs_magic_lasso.png"));
  core.register_tool("mobs:shears", flammable("Steel Shears (right-click to shear)", "mobs_shears.png"));
  // Stacks and recipes that use the other name resolve to the lasso.
  core.register_alias("mobs:magic_lasso", "mobs:lasso");

  // The values follow the order of the fields in Meat: raw name, cooked name, description, raw
  // image, cooked image. All five are strings, so the compiler would not notice two of them
  // swapped.
  register_meat(core, {"mobs:meat_raw", "mobs:meat", "Meat", "mobs_meat_raw.png", "mobs_meat.png"});
  register_meat(core, {"mobs:pork_raw", "mobs:pork", "Pork", "mobs_pork_raw.png", "mobs_pork_cooked.png"});
  register_recipes(core);
}

}  // namespace loam::mobs
