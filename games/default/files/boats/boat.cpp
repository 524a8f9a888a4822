/*
 * Simulates a boat step by step: the speed is read back from the object's velocity, changed by
 * keys and friction, limited, and written out again along the yaw. Boarding, leaving, punching and
 * wrecking all go through driver(), seat() and unseat(), which keep the attachment, driver_ and
 * the shared player_attached flag in line. The shared handlers map tells which boat a player
 * boarded last.
 */
#include "boats/boat.h"

#include <algorithm>

#include "builtin/game/facing.h"
#include "builtin/game/item_entity.h"

namespace loam::boats {
namespace {

constexpr double LONGEST_IDLE = 30;
// These are amounts per step, not per second. Rowing from rest gives 0.1 - 0.02 = 0.08 after the
// first step.
constexpr double ROWING = 0.1, FRICTION = 0.02, TURNING = 0.08;
constexpr double TOP_SPEED = 6;
/// Losing so much speed in one step wrecks the boat.
constexpr double CRASH_SPEED = 3;
constexpr double ANIMATION_SPEED = 30;

}  // namespace

// Immortal objects take no damage from the engine, so a punch has just the effect that on_punch
// gives it.
void Boat::on_activate(std::string_view, double) { object().set_armor_groups({{"immortal", 1}}); }

// Checks the stored driver against the real attachment and forgets one who is attached elsewhere
// or not at all. The player_attached flag is cleared only if this was the player's latest boat,
// since otherwise it may belong to a newer one.
Player* Boat::driver() {
  Player* player = driver_.player();
  if (!player || player->get_attach() == &object()) return player;
  const ObjectRef* last_boat = lookup(boats_.handlers, player->name());
  if (last_boat && *last_boat == object().ref()) boats_.base.player_attached[player->name()] = false;
  driver_ = {};
  return nullptr;
}

void Boat::seat(Player& player) {
  boats_.handlers[player.name()] = object().ref();
  driver_ = player.ref();
  player.set_attach(object(), {0, 11, -3});
  boats_.base.player_attached[player.name()] = true;
  // The timer keeps a reference by ref rather than a pointer, because the player may leave or get
  // out within the 0.2 seconds.
  core_.after(0.2, [&base = boats_.base, ref = driver_] {
    if (Player* seated = ref.player(); seated && seated->get_attach())
      base.player_set_animation(*seated, "sit", ANIMATION_SPEED);
  });
  object().set_yaw(player.get_look_yaw() - PI / 2);
}

// Leaves the handlers entry alone; on_rightclick and on_punch erase it themselves.
void Boat::unseat(Player& player) {
  driver_ = {};
  player.set_detach();
  boats_.base.player_attached[player.name()] = false;
}

void Boat::on_rightclick(Player& clicker) {
  const Player* seated = driver();
  if (!seated) return seat(clicker);
  // A click from anyone but the driver does nothing while the boat is taken.
  if (seated != &clicker) return;

  boats_.handlers.erase(clicker.name());
  unseat(clicker);
  boats_.base.player_set_animation(clicker, "stand", ANIMATION_SPEED);
  // The position is read now and applied 0.1 seconds later, 0.2 higher, if the player is still
  // there.
  core_.after(0.1, [ref = clicker.ref(), pos = clicker.get_pos()] {
    if (Player* player = ref.player()) player->set_pos(pos.raised(0.2));
  });
}

void Boat::on_punch(const Punch& punch) {
  Player* puncher = punch.hitter ? punch.hitter->as_player() : nullptr;
  if (!puncher || object().is_removed()) return;
  // A driver's punch first frees the seat and then goes on to pick up the boat; another player's
  // punch stops at the next check while someone is seated.
  if (puncher == driver()) {
    unseat(*puncher);
    boats_.handlers.erase(puncher->name());
  }
  if (driver()) return;
  // Outside creative mode the boat goes only once the item has been handed over.
  if (core_.settings.is_on("creative_mode") || give_or_drop(core_, *puncher, core_.stack(BOAT), object().get_pos()))
    object().remove();
}

void Boat::on_step(double dtime) {
  idle_time_ += dtime;
  // If the item cannot be spawned the boat stays and tries again next step. A driver found here
  // has boarded since the last step, as each step with a driver resets the time.
  if (idle_time_ > LONGEST_IDLE && spawn_item(core_, object().get_pos(), BOAT)) {
    if (Player* player = driver()) unseat(*player);
    return object().remove();
  }

  const Vec3 velocity = object().get_velocity();
  // Velocity has no sign along the yaw, so the old speed supplies it. Reading it back takes in
  // what collisions have slowed.
  speed_ = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z) * sign(speed_);
  if (const Player* player = driver()) {
    idle_time_ = 0;
    steer(player->get_player_control(), dtime);
  }
  if ((speed_ == 0 && velocity == Vec3{}) || !apply_friction()) return;
  speed_ = std::clamp(speed_, -TOP_SPEED, TOP_SPEED);
  float_or_fall();
  // Compared after float_or_fall, which zeroes the speed over solid ground: running aground at 4
  // loses 4 and wrecks the boat, at 2 it does not.
  if (previous_speed_ - speed_ >= CRASH_SPEED) return crash();
  previous_speed_ = speed_;
}

void Boat::steer(Controls keys, double dtime) {
  if (keys.up)
    speed_ += ROWING;
  else if (keys.down)
    speed_ -= ROWING;
  // Backwards the turn is reversed, and both keys together cancel out. With dtime 0.1, one key
  // turns by 1.1 * 0.08 = 0.088 radians.
  const double turn = (1 + dtime) * TURNING * (speed_ >= 0 ? 1 : -1) * (keys.left - keys.right);
  if (turn != 0) object().set_yaw(object().get_yaw() + turn);
}

// Friction that would carry the speed past zero stops the boat: 0.01 - 0.02 changes sign. At speed
// 0 the heading is 0 and the result true, so a boat that only falls or bobs still reaches
// float_or_fall.
bool Boat::apply_friction() {
  const int heading = sign(speed_);
  speed_ -= FRICTION * heading;
  if (sign(speed_) == heading) return true;
  object().set_velocity({});
  speed_ = 0;
  return false;
}

// Picks the vertical motion from the nodes half a node below and above. Without water below, the
// boat stops on solid ground or falls; with water on both sides it is driven up, harder while
// sinking.
void Boat::float_or_fall() {
  const Vec3 pos = object().get_pos();
  double rise = object().get_velocity().y, lift = 0;
  if (const Node below = core_.map.get_node(to_node(pos.raised(-0.5))); !boats_.water.contains(below)) {
    if (below.def->walkable)
      speed_ = 0;
    else
      lift = -9.8;
  } else if (is_water(pos.raised(0.5))) {
    lift = rise >= TOP_SPEED ? 0 : rise < 0 ? 20 : 5;
    rise = std::min(rise, TOP_SPEED);
  } else if (std::abs(rise) < 1) {
    // Near the surface and slow, the boat is set to mid-node height and stops bobbing: y 1.3
    // becomes 1.5. At 1 or faster it keeps its vertical speed.
    object().set_pos({pos.x, std::floor(pos.y) + 0.5, pos.z});
    rise = 0;
  }
  // The horizontal part is rebuilt from the yaw alone, so sideways drift does not survive a step.
  object().set_velocity((yaw_to_dir(object().get_yaw()) * speed_).raised(rise));
  object().set_acceleration({0, lift, 0});
}

void Boat::crash() {
  if (Player* player = driver()) {
    unseat(*player);
    boats_.base.player_set_animation(*player, "stand", ANIMATION_SPEED);
  }
  spawn_item(core_, object().get_pos(), "default:wood 3");
  object().remove();
}

}  // namespace loam::boats
