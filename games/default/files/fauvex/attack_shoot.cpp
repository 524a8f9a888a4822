// The ranged attack: stand and fire.
#include "fauvex/arrow.h"
#include "fauvex/mob.h"

namespace loam::mobs {
namespace {

/// The aim runs from this far above the mob to this far below the target.
constexpr double AIM_OFFSET = 0.5;
constexpr int FIRE_PERCENT = 60;

void fire(Mob& mob, Vec3 aim) {
  const Box box = mob.collisionbox();
  Object* projectile = mob.core().objects.add_entity(mob.pos().raised((box.min.y + box.max.y) / 2), mob.kind.arrow);
  if (!projectile) return;

  double speed = 1;
  if (Arrow* arrow = projectile->entity<Arrow>()) {
    arrow->launched = true;
    arrow->owner_id = mob.object().ref();
    speed = arrow->velocity;
  }
  // Point-blank there is no direction to the target.
  if (vector::length(aim) == 0) aim = mob.object().get_look_dir();
  projectile->set_velocity(aim.raised(mob.kind.shoot_offset) * (speed / vector::length(aim)));
}

}  // namespace

void Mob::shoot_at(const Object& target) {
  set_yaw(yaw_toward(target.get_pos()));
  set_velocity(0);
  if (!kind.shoot_interval || timer <= *kind.shoot_interval || core().random.between(1, 100) > FIRE_PERCENT) return;

  timer = 0;
  set_animation("shoot");
  mob_sound(kind.sounds.shoot_attack);
  fire(*this, target.get_pos().raised(-AIM_OFFSET) - pos().raised(AIM_OFFSET));
}

}  // namespace loam::mobs
