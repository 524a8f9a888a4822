/*
 * Registers the boat as entity, item and recipe, and turns the item into an entity on water. The
 * entities and callbacks refer back to this one Boats object for the shared handlers and water
 * set, so it must stay in place as long as the core uses them.
 */
#include "boats/boats.h"

#include "boats/boat.h"

namespace loam::boats {

Boats::Boats(Core& core, base::Base& base) : core(core), base(base), water(core.content.node_set({"group:water"})) {
  const ObjectProperties properties{
      .physical = true,
      .collisionbox = {-0.5, -0.4, -0.5, 0.5, 0.3, 0.5},
      .visual = Visual::mesh,
      .mesh = "rowboat.x",
      .textures = {"default_wood.png"},
  };
  core.register_entity(BOAT, {.initial_properties = properties, .create = entity_of<Boat>(*this)});
  core.register_on_leaveplayer([this](Player& player) { handlers.erase(player.name()); });

  core.register_craftitem(BOAT, {
                                    .description = "Boat",
                                    .inventory_image = "rowboat_inventory.png",
                                    .wield_image = "rowboat_inventory.png",
                                    .wield_scale = {2, 2, 1},
                                    .liquids_pointable = true,
                                    .groups = {{"rail", 1}},
                                    .on_place = hook(&Boats::launch, *this),
                                });
  // The top row is empty; two woods in the middle and three below make five.
  core.register_craft(
      Shaped{.output = BOAT, .recipe = {Names(3), {"group:wood", "", "group:wood"}, Names(3, "group:wood")}});
  core.register_alias("boat:boat", BOAT);
}

// The item is taken only after the entity exists, so a failed launch costs nothing. The boat
// starts half a node above the water node's centre: for water at y 1 that is 1.5, the height at
// which float_or_fall lets it rest.
HandResult Boats::launch(ItemStack stack, Object*, const PointedThing& pointed) const {
  if (!pointed.is_node() || !water.contains(core.map.get_node(pointed.under))) return {};
  if (!core.objects.add_entity(Vec3(pointed.under).raised(0.5), BOAT)) return {};
  if (!core.settings.is_on("creative_mode")) stack.take_item();
  return stack;
}

}  // namespace loam::boats
