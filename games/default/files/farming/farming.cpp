/*
 * Registers the module's content from the constructor: soil, hoes and wheat through methods of the
 * class, the other products and the recipes through free functions that need only the core. Wheat
 * takes the same path as a crop from another module, register_plant, and its harvest supplies the
 * recipes for flour and straw. The protection check shared by tilling and sowing is here too.
 */
#include "farming/farming.h"

#include "builtin/game/eating.h"
#include "builtin/game/placing.h"
#include "default/base.h"
#include "default/sounds.h"

namespace loam::farming {
namespace {

void register_products(Core& core) {
  core.register_node("farming:straw", {
                                          .description = "Straw",
                                          .tiles = {"farming_straw_side.png", "farming_straw_top.png"},
                                          .is_ground_content = false,
                                          .groups = {{"snappy", 3}, {"flammable", 4}, {"fall_damage_add_percent", -30}},
                                          .sounds = base::node_sound_leaves_defaults(),
                                      });
  core.register_craftitem("farming:flour", {
                                               .description = "Flour",
                                               .inventory_image = "farming_flour.png",
                                               .groups = {{"food_flour", 1}, {"flammable", 1}},
                                           });
  core.register_craftitem("farming:bread", {
                                               .description = "Bread",
                                               .inventory_image = "farming_bread.png",
                                               .groups = {{"food_bread", 1}, {"flammable", 2}},
                                               .on_use = item_eat(core, 5),
                                           });
  core.register_craftitem("farming:string", {
                                                .description = "String",
                                                .inventory_image = "farming_string.png",
                                                .groups = {{"materials", 1}},
                                            });
}

void register_recipes(Core& core) {
  // Three copies of the name, which serve both as the whole list for flour and as one row of the
  // grid for straw.
  const Names three_wheat(3, "farming:wheat");
  core.register_craft(Shapeless{.output = "farming:flour", .recipe = three_wheat});
  core.register_craft(Cooking{.output = "farming:bread", .recipe = "farming:flour", .cooktime = 15});
  core.register_craft(Shaped{.output = "farming:straw 3", .recipe = {three_wheat, three_wheat, three_wheat}});
  // Undoes the recipe above without gain or loss: nine wheat make 3 straw, and each straw gives 3
  // wheat back.
  core.register_craft(Shaped{.output = "farming:wheat 3", .recipe = {{"farming:straw"}}});

  // Matches the wheat inside: nine wheat burn for 9 in all, and so do the 3 straw made from them.
  core.register_craft(Fuel{.recipe = "farming:straw", .burntime = 3});
  for (const char* fibre : {"farming:wheat", "farming:cotton", "farming:string"})
    core.register_craft(Fuel{.recipe = fibre, .burntime = 1});
  core.register_craft(Fuel{.recipe = "farming:hoe_wood", .burntime = 5});
}

}  // namespace

// The registered callbacks keep a pointer to this object, and it keeps references to the core and
// to `creative`, so it must stay in place and all three must last as long as callbacks can run.
// The references are set before the body, whose register methods already use them. Without a
// module path, `path` is empty.
Farming::Farming(Core& core, const creative::Creative& creative)
    : path(core.get_modpath("farming").value_or("")), core_(core), creative_(creative) {
  register_soil();
  register_hoes();
  register_wheat();
  register_products(core);
  register_recipes(core);
}

void Farming::register_wheat() {
  // `groups` goes to the harvested wheat, not to the seed or the stages, which build their own.
  // `fertility` names a group that the ground under the seed must have for it to sprout; the light
  // limits matter only from the first stage on.
  register_plant("farming:wheat", {
                                      .description = "Wheat Seed",
                                      .inventory_image = "farming_wheat_seed.png",
                                      .steps = 8,
                                      .minlight = 13,
                                      .maxlight = base::Base::LIGHT_MAX,
                                      .fertility = {"grassland"},
                                      .groups = {{"food_wheat", 1}, {"flammable", 4}},
                                      .place_param2 = 3,
                                      .paramtype2 = ParamType2::meshoptions,
                                  });
}

// Both cells count because tilling changes the pointed node and sowing the one in front of it. The
// second is asked about only if the first may be changed, so one click is not refused twice.
bool Farming::is_refused(const PointedThing& pointed, std::string_view name) const {
  return !may_change(core_, pointed.under, name) || !may_change(core_, pointed.above, name);
}

}  // namespace loam::farming
