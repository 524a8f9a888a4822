// Walking, turning, jumping, falling and floating.
#include <algorithm>

#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr double FULL_TURN = 2 * PI;
constexpr double RISING_GRAVITY = -10;
constexpr double HARMLESS_FALL = 5;
/// Two resting heights a whole number of nodes apart can differ by a hair less.
constexpr double ROUNDING_SLACK = 1e-6;
constexpr int FLIGHT_SEARCH_RADIUS = 1;

constexpr double AIRBORNE_SPEED = 0.5;
constexpr double LUNGE_DELAY = 0.3;
/// After so many jumps it tries another direction.
constexpr int JUMPS_BEFORE_TURNING = 4;
constexpr double TURN_AFTER_JUMPS = 1.35;
constexpr int TURN_STEPS = 8;

bool is_fence(Node node) { return contains(node.name(), "fence") || contains(node.name(), "gate"); }

// Only the vertical speed is replaced, so the run-up carries over into the jump.
void leap(Mob& mob) {
  Vec3 velocity = mob.object().get_velocity();
  velocity.y = mob.kind.jump_height;
  mob.set_animation("jump");
  mob.object().set_velocity(velocity);

  // Near the top of the jump it pushes on over the obstacle.
  mob.core().after(LUNGE_DELAY, [ref = mob.object().ref(), velocity] {
    // The mob may have died or been unloaded during the delay, so it is looked up again through
    // its reference rather than captured directly.
    if (const Mob* jumper = living_mob(ref.get()))
      jumper->object().set_acceleration({2 * velocity.x, 0, 2 * velocity.z});
  });
  if (mob.get_velocity() > 0) mob.mob_sound(mob.kind.sounds.jump);
}

// `fall_speed` is negative and serves as both the pull and the speed limit: at -10, a mob sinking
// at 4 is pulled by -10, and one sinking at 12 gets 0. In water a floating kind is pushed up
// instead, with full strength until it rises faster than 1. The eighth power then fades the push
// quickly: rising at 2 leaves 10 / 256, about 0.04, so it settles at the surface.
double vertical_acceleration(const MobKind& kind, double rising_speed, bool in_water) {
  if (in_water && kind.floats) return -kind.fall_speed / std::pow(std::max(1.0, rising_speed), 8);
  if (rising_speed > 0) return RISING_GRAVITY;
  return rising_speed > kind.fall_speed ? kind.fall_speed : 0;
}

}  // namespace

// Sums the offsets away from each player and mob nearby, with the search reaching half a node
// beyond the box's width. Height is dropped so that crowding never lifts a mob.
Vec3 Mob::collision() const {
  const Box box = collisionbox();
  const Vec3 here = pos();
  Vec3 push;
  for (const Object* other : core().objects.get_objects_inside_radius(here, box.max.x - box.min.x + 0.5))
    if (other != &object() && (other->is_player() || other->entity<Mob>())) push = push + (here - other->get_pos());
  return {push.x, 0, push.z};
}

// A yaw of 0 faces +z and a quarter turn faces -x, hence the minus on the sine. Vertical speed is
// kept so that walking does not interrupt a fall, but a mob ordered to stand loses all of its
// speed. Even at speed 0, a pushable mob still gives way to its neighbours.
void Mob::set_velocity(double speed) {
  if (order == Order::stand) return object().set_velocity({});

  const Vec3 push = kind.pushable ? collision() : Vec3();
  const double heading = object().get_yaw() + rotate;
  object().set_velocity(push + Vec3{-std::sin(heading) * speed, object().get_velocity().y, std::cos(heading) * speed});
}

double Mob::get_velocity() const {
  const Vec3 velocity = object().get_velocity();
  return std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
}

void Mob::halt() {
  set_velocity(0);
  set_animation("stand");
}

// With 0 steps the mob turns at once. Otherwise the target is only stored, and `turn_smoothly`
// covers the gap over that many calls.
double Mob::set_yaw(double yaw, int steps) {
  if (!std::isfinite(yaw)) yaw = 0;
  if (steps == 0) {
    object().set_yaw(yaw);
  } else {
    target_yaw = yaw;
    delay = steps;
  }
  return yaw;
}

// The inverse of the heading in `set_velocity`, so `rotate` is subtracted here where it is added
// there. A point straight above or below has no direction and gets a fixed yaw.
double Mob::yaw_toward(Vec3 point) const {
  const Vec3 offset = point - pos();
  if (offset.x == 0 && offset.z == 0) return PI / 2 - rotate;
  const double yaw = std::atan2(-offset.x, offset.z);
  return (yaw < 0 ? yaw + FULL_TURN : yaw) - rotate;
}

// Call it only while `delay` is above 0, since it divides by the steps left. The shorter way round
// is taken: from 0.2 to 6.0 the gap of 5.8 becomes about -0.48, so the first of 8 steps turns by
// -0.06. The last step sets the target itself, which leaves no rounding error.
void Mob::turn_smoothly() {
  const int steps = delay--;
  if (steps == 1) return object().set_yaw(target_yaw);

  double yaw = object().get_yaw();
  double gap = target_yaw - yaw;
  if (std::abs(gap) > PI) gap -= sign(gap) * FULL_TURN;
  yaw += gap / steps;
  if (yaw > FULL_TURN) yaw -= FULL_TURN;
  if (yaw < 0) yaw += FULL_TURN;
  object().set_yaw(yaw);
}

void Mob::set_stepheight(double height) { object().edit_properties().stepheight = stepheight = height; }

// True means that an obstacle was dealt with, not that the mob left the ground: a fence ahead sets
// `facing_fence` and also returns true.
bool Mob::do_jump() {
  if (!kind.jump || kind.jump_height == 0 || kind.fly || child || order == Order::stand) return false;
  facing_fence = false;
  if (state != MobState::stand && object().get_velocity().y != 0 && get_velocity() > AIRBORNE_SPEED) return false;

  constexpr double UNDERFOOT = -0.2, SHIN = 0.3;
  if (!mobs().node_ok(pos().raised(collisionbox().min.y + UNDERFOOT)).def->walkable) return false;
  const Node ahead = mobs().node_ok(point_ahead().raised(SHIN));
  // A kind with a `walk_chance` of 0 jumps even with nothing in its way; others need a walkable
  // node ahead.
  if (mobs().nodes.snow.contains(ahead) || (kind.walk_chance != 0 && !ahead.def->walkable)) return false;

  if (is_fence(ahead))
    facing_fence = true;
  else
    leap(*this);

  if (get_velocity() > 0 && ++jump_count >= JUMPS_BEFORE_TURNING) {
    set_yaw(object().get_yaw() + TURN_AFTER_JUMPS, TURN_STEPS);
    jump_count = 0;
  }
  return true;
}

// `old_y` is updated only at rest, so it holds the height from which a fall began. Landing at 12
// from 20 is a drop of 8 and costs 3 health; a drop of 5.5 costs nothing, as damage starts at 6.
void Mob::falling(Vec3 pos) {
  if (kind.fly) return;
  const double rising_speed = object().get_velocity().y;
  const bool in_water = mobs().nodes.water.contains(standing_in);
  object().set_acceleration({0, vertical_acceleration(kind, rising_speed, in_water), 0});
  if (in_water || rising_speed != 0 || kind.fall_damage != 1) return;

  const double drop = std::exchange(old_y, pos.y) - pos.y + ROUNDING_SLACK;
  if (drop >= HARMLESS_FALL + 1) hurt(std::floor(drop - HARMLESS_FALL), {.type = DamageCause::Type::fall});
}

// True when the mob is already where it can fly, or has been steered towards a random flyable node
// among those touching its own. False leaves its velocity unchanged for the caller to handle.
bool Mob::attempt_flight_correction() {
  if (flight_check()) return true;

  const NodePos centre = to_node(pos());
  constexpr NodePos REACH{FLIGHT_SEARCH_RADIUS, FLIGHT_SEARCH_RADIUS, FLIGHT_SEARCH_RADIUS};
  const std::vector<NodePos> medium = core().map.find_nodes_in_area(centre - REACH, centre + REACH, kind.flight_medium);
  if (medium.empty()) return false;
  object().set_velocity(vector::direction(pos(), core().random.pick(medium)) * kind.run_velocity);
  return true;
}

}  // namespace loam::mobs
