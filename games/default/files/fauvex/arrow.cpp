/*
 * Keeps arrow definitions and flies the entities made from them. A launcher adds the entity and
 * then sets `launched`, which the first step already checks. Unless the definition brings its own
 * step, a step checks the lifetime, leaves a trail, and tests first the node and then the objects
 * at the new position. A hit calls the definition's hook and removes the arrow.
 */
#include "fauvex/arrow.h"

#include "builtin/game/item_entity.h"
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr int LONGEST_FLIGHT_STEPS = 150;
constexpr double HIT_RADIUS = 1;

}  // namespace

void Mobs::register_arrow(std::string_view name, ArrowDefinition definition) {
  if (name.empty()) return;
  // Arrows hold a reference to this stored definition, so `arrows_` must keep its elements in
  // place while it grows.
  const ArrowDefinition& kind = arrows_.emplace_back(std::move(definition));
  const ObjectProperties properties{
      .collisionbox = kind.collisionbox,
      .visual = kind.visual,
      .textures = kind.textures,
      .visual_size = kind.visual_size,
      .automatic_face_movement_dir = kind.rotate,
  };
  core.register_entity(name, {.initial_properties = properties, .create = entity_of<Arrow>(*this, kind)});
}

void Arrow::on_activate(std::string_view staticdata, double dtime_s) {
  // A punch does nothing but what the definition makes of it.
  object().set_armor_groups({{"immortal", 1}});
  if (kind.on_activate) kind.on_activate(*this, staticdata, dtime_s);
}

void Arrow::on_punch(const Punch& punch) {
  if (kind.on_punch) kind.on_punch(*this, punch);
}

void Arrow::on_step(double dtime) {
  // A custom step also replaces the lifetime limit, so it has to remove the arrow itself.
  if (kind.on_step) return kind.on_step(*this, dtime);
  if (++timer > LONGEST_FLIGHT_STEPS || !launched) return object().remove();

  const Vec3 pos = object().get_pos();
  leave_trail(pos);
  if (hits_node(pos) || hits_object(pos)) return object().remove();
  // Reached only without a hit, so this is the last position known to be clear.
  lastpos = pos;
}

void Arrow::leave_trail(Vec3 pos) const {
  if (!kind.tail || kind.tail_texture.empty()) return;
  mobs.core.effects.add_particle({
      .pos = pos,
      .expirationtime = kind.expire,
      .size = kind.tail_size,
      .texture = kind.tail_texture,
      .glow = kind.glow,
  });
}

bool Arrow::hits_node(Vec3 pos) {
  if (!kind.hit_node) return false;
  const Node node = mobs.node_ok(pos);
  if (!node.def->walkable) return false;

  kind.hit_node(*this, pos, node.name());
  // `pos` lies inside the node that was hit, so the item appears at the previous position, or one
  // node higher if the first step already hit.
  if (kind.drop) spawn_item(mobs.core, lastpos.value_or(pos.raised(1)), name());
  return true;
}

bool Arrow::hits_object(Vec3 pos) {
  if (!kind.hit_player && !kind.hit_mob) return false;
  for (Object* target : mobs.core.objects.get_objects_inside_radius(pos, HIT_RADIUS)) {
    if (kind.hit_player && target->is_player()) {
      kind.hit_player(*this, *target);
      return true;
    }
    // Leaves out the shooter, which may still be within the radius just after launch.
    if (kind.hit_mob && target->entity<Mob>() && target->ref() != owner_id) {
      kind.hit_mob(*this, *target);
      return true;
    }
  }
  return false;
}

}  // namespace loam::mobs
