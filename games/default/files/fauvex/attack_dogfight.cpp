// The melee attack: run the target down and punch it.
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr double SECONDS_BETWEEN_BLOWS = 1;
constexpr double BLOW_HEIGHT = 0.5;
constexpr size_t LONGEST_WAY = 50;
constexpr double WAYPOINT_RADIUS = 0.6;
constexpr double STRANDED_CLIMB_SPEED = 0.01;

// Compares whole node levels and aims one above the target's: with the target at 10.2 and the mob
// at 9.7, 11 against 9 means up. Out of its medium the mob barely creeps. On equal levels the
// vertical speed is left alone.
void fly_to_level_of(Mob& mob, Vec3 target) {
  const int direction = sign(std::floor(target.y + 1) - std::floor(mob.pos().y));
  if (direction == 0) return;
  Vec3 velocity = mob.object().get_velocity();
  velocity.y = direction * (mob.flight_check() ? mob.walk_velocity : STRANDED_CLIMB_SPEED);
  mob.object().set_velocity(velocity);
}

/// Nothing once the way is of no more use.
std::optional<Vec3> next_waypoint(Mob& mob, double distance) {
  // The caller has checked that there is a way.
  std::vector<NodePos>& way = *mob.path.way;
  if (way.empty() || way.size() > LONGEST_WAY || distance < mob.kind.reach) return {};

  const Vec3 waypoint = way.front();
  const Vec3 offset = waypoint - mob.pos();
  // Height is ignored here. A waypoint that has been reached is still returned for this step, and
  // the next step aims at its successor.
  if (std::abs(offset.x) + std::abs(offset.z) < WAYPOINT_RADIUS) way.erase(way.begin());
  return waypoint;
}

void pursue(Mob& mob, Object& target, double dtime) {
  // May find a new way or drop the old one. The yaw for this step is already set, so a new way
  // steers from the next step on.
  if (mob.kind.pathfinding != Pathfinding::none) mob.smart_mobs(target, dtime);
  if (mob.is_at_cliff()) return mob.halt();
  mob.set_velocity(mob.kind.run_velocity);
  mob.set_animation(mob.kind.animation.find("run") ? "run" : "walk");
}

void punch(Mob& mob, Object& target) {
  mob.set_animation("punch");
  if (!mob.line_of_sight(target.get_pos().raised(BLOW_HEIGHT), mob.pos().raised(BLOW_HEIGHT))) return;
  mob.mob_sound(mob.kind.sounds.attack);

  // A boat or a cart takes the blows for its rider.
  Object& victim = target.get_attach() ? *target.get_attach() : target;
  // From here on the mob's target is the vehicle, not the rider.
  mob.attack = victim.ref();
  strike(victim, mob.object(), mob.kind.damage);
}

}  // namespace

void Mob::dogfight(Object& target, double distance, double dtime) {
  Vec3 aim = target.get_pos();
  if (kind.fly && distance > kind.reach) fly_to_level_of(*this, aim);

  if (path.following && path.way && kind.attack_type != AttackType::dogshoot) {
    const std::optional<Vec3> waypoint = next_waypoint(*this, distance);
    path.following = waypoint.has_value();
    // This step ends without a new course. With `following` now false, the next one heads straight
    // for the target.
    if (!waypoint) return;
    aim = *waypoint;
  }
  set_yaw(yaw_toward(aim));
  if (distance > kind.reach) return pursue(*this, target, dtime);

  path.stuck_timer = 0;
  path.following = false;
  set_velocity(0);
  if (timer <= SECONDS_BETWEEN_BLOWS) return;
  // Reset before the line of sight is tested in `punch`, so a blocked blow costs the full wait
  // too. A custom attack gets no such test.
  timer = 0;
  if (kind.custom_attack)
    kind.custom_attack(*this, aim);
  else
    punch(*this, target);
}

}  // namespace loam::mobs
