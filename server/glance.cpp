/*
 * Writes down, as a list of strings, what a player could notice at one moment: the target, the
 * player's own state, the active entities and a count of messages. The constructor does all the
 * work, and two glances are equal when their lists match string for string, in the same order. A
 * change that adds nothing to the list goes unseen by whoever compares them.
 */
#include "server/glance.h"

#include "engine/headless/items/inventory_store.h"

namespace loam {

Glance::Glance(const Console& console, const PointedThing& target) {
  Core& core = console.core;
  if (target.is_node()) {
    // Digging empties the cell under the pointer, while placing usually fills the one above it, so
    // both are read.
    for (const NodePos pos : {target.under, target.above}) {
      const Node node = core.map.get_node(pos);
      // param2 is included because a node can turn without changing its name.
      seen_.push_back(concat(node.name(), ' ', int{node.param2}));
      const NodeMetadata* metadata = core.map.find_metadata(pos);
      if (!metadata) continue;
      for (const auto& [key, value] : metadata->fields) seen_.push_back(concat(key, '=', value));
      add_inventory(&metadata->inventory);
    }
  } else if (const Object* object = target.ref.get()) {
    // A push shows only as a velocity until the next step.
    seen_.push_back(concat(shown(object->get_pos()), ' ', shown(object->get_velocity()), ' ', object->get_hp(), ' ',
                           object->get_attach() != nullptr));
    if (const Entity* entity = object->get_entity()) seen_.push_back(entity->snapshot());
  }

  if (const Player* player = console.current_player()) {
    const headless::Connection& client = *console.world.connection(player->name());
    const PhysicsOverride physics = player->get_physics_override();
    const Animation& animation = player->get_animation();
    // A dash stands for no open form, so that opening and closing one both show.
    seen_.push_back(concat(shown(player->get_pos()), ' ', player->get_hp(), ' ', player->get_breath(), ' ',
                           player->get_attach() != nullptr, ' ', client.open_form() ? client.open_form()->name : "-"));
    seen_.push_back(concat(shown({physics.speed, physics.jump, physics.gravity}), ' ',
                           shown({animation.frames.x, animation.frames.y, animation.speed}), ' ', client.hud().size()));
    seen_.push_back(player->get_inventory_formspec());
    add_inventory(core.inventories.find(InventoryLocation::of_player(player->name())));
  }
  // By number, so that one entity that takes the place of another shows. A cart, say, is a detached inventory before
  // its entity appears at the next step.
  std::string entities = "entities";
  for (const Entity* entity : core.objects.get_active_entities())
    if (!entity->object().is_removed()) entities += concat(" #", console.world.number_of(entity->object()));
  // The count of messages only has to differ, so being told the same thing a second time still
  // shows.
  seen_.push_back(concat(entities, ", ", console.world.inventories().detached_count(), " detached inventories, told ",
                         console.output.told()));
}

// Null adds nothing, so callers need not test for it. Every slot gives a string, empty ones too,
// so a stack that merely moves from one slot to another makes a difference.
void Glance::add_inventory(const Inventory* inventory) {
  if (!inventory) return;
  for (const auto& [name, list] : *inventory)
    for (const ItemStack& stack : list.stacks) seen_.push_back(concat(name, ' ', stack.to_string()));
}

}  // namespace loam
