/*
 * Builds the object of an entity from its definition and applies moves, motion and damage to it.
 * Changes of place go through the ObjectTable, while changes of motion wake the body so that
 * physics looks at it again. Damage ends in set_hp, which removes the object at 0.
 */
#include "engine/headless/objects/entity_object.h"

#include <algorithm>

#include "engine/api/blame.h"
#include "engine/api/map.h"
#include "engine/headless/objects/punch_damage.h"

namespace loam::headless {

EntityObject::EntityObject(const Subsystems& world, const EntityDefinition& definition, Vec3 pos) : Embodied(world) {
  body_.pos = pos;
  body_.properties = definition.initial_properties;
  body_.hp = std::max(1, body_.properties.hp_max);
  if (definition.create) body_.entity = world.blame.run_as(definition.mod_origin, definition.create);
  // Covers both a definition without a create function and one that returned null, so code that
  // finds an entity object may dereference its entity.
  if (!body_.entity) body_.entity = std::make_unique<Entity>();
  body_.entity->bind(*this, definition);
}

void EntityObject::set_pos(Vec3 pos) {
  if (can_move_to(pos) && is_valid_pos(pos)) world_.objects.move(body_, pos);
}

void EntityObject::set_motion(Vec3& motion, Vec3 value) {
  // Setting the same value again does not wake the body, so a hook may repeat it every step
  // without costing a physics run.
  if (value == motion || !value.is_finite()) return;
  motion = value;
  body_.wake();
}

void EntityObject::set_hp(int hp, HpChangeReason) {
  if (is_removed()) return;
  body_.hp = std::max(0, hp);
  if (body_.hp == 0) remove();
}

void EntityObject::punch(const Punch& punch) {
  if (is_removed()) return;
  Entity& entity = *body_.entity;
  // The hook runs before the damage. Hit points it changes are counted below, and if it removes
  // the object, set_hp does nothing.
  world_.blame.run_as(entity.definition().mod_origin, [&] { entity.on_punch(punch); });
  set_hp(body_.hp - punch_damage(punch, body_.armor_groups), HpChangeReason::punch);
}

}  // namespace loam::headless
