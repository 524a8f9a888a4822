// How a cart follows the track.
#include <algorithm>
#include <utility>

#include "railcart/railcart.h"
#include "rails/rails.h"

namespace loam::railcart {
namespace {

// In seconds. Since roll takes the smaller of this and its own time, a distance that cannot be
// covered leaves that time whole.
constexpr double NEVER = 9999;

double slope_acceleration(Vec3 dir) {
  return dir.y < 0 ? rails::ACCELERATION_DOWN : dir.y > 0 ? rails::ACCELERATION_UP : rails::ACCELERATION_FLAT;
}

/// Covers as much of `distance` as `time` allows, and gives the seconds that takes. With an entity that is left to the
/// engine's physics, and the cart only sets its pace.
double roll(Cart& cart, double speed, double distance, double time, bool has_entity) {
  const double acceleration = cart.accel.value_or(slope_acceleration(cart.dir));
  // An entity's plan ends SNAP_DISTANCE short, so that the next update can snap the cart to its
  // target: at speed 2 without acceleration, 1 node gives 0.5 / 2 = 0.25 seconds.
  time =
      std::min(time, Railcart::get_delta_time(speed, acceleration, has_entity ? distance - SNAP_DISTANCE : distance));
  const double travelled = speed * time + 0.5 * acceleration * time * time;
  const double final_speed = speed + acceleration * time;

  if (has_entity) {
    // The engine applies the acceleration itself, so an entity gets the speed at the start, while
    // a bare record gets the speed at the end.
    cart.vel = final_speed > 0 ? cart.dir * speed : Vec3{};
    cart.acc = final_speed > 0 ? cart.dir * acceleration : Vec3{};
  } else if (travelled > 0 && std::isfinite(travelled)) {
    cart.vel = cart.dir * final_speed;
    cart.pos = cart.pos + cart.dir * travelled;
  }
  return time;
}

void show(const Cart& cart, Object& object) {
  const Vec3 dir = cart.dir;
  const double frame = dir.y < 0 ? 1 : dir.y > 0 ? 2 : 0;
  object.set_animation({.frames = {frame, frame}, .speed = 1});
  if (dir.x != 0)
    object.set_yaw(dir.x < 0 ? PI / 2 : 3 * PI / 2);
  else if (dir.z != 0)
    object.set_yaw(dir.z < 0 ? PI : 0);
  object.set_velocity(cart.vel);
  object.set_acceleration(cart.acc);
}

}  // namespace

// Works toward one target at a time. Arrival returns 0, which on_step stores as the cart's timer,
// so that the next stretch is planned at the following step.
double Railcart::update(Cart& cart, double time, Object* object) const {
  if (object) {
    cart.pos = object->get_pos();
    cart.vel = object->get_velocity();
  }
  // Each stretch starts exactly on the rail reached last, which takes out any overshoot before
  // get_target reads that rail.
  if (!cart.target) {
    cart.pos = cart.prev;
    cart.target = get_target(cart.pos, cart.vel);
    if (object) object->set_pos(cart.pos);
  }

  const double speed = cart.target ? velocity_to_speed(cart.vel) : 0;
  if (speed <= SPEED_MIN) {
    cart.dir = get_rail_direction(cart.pos);
    cart.vel = cart.acc = {};
  } else {
    cart.dir = rails::get_direction(*cart.target, cart.pos);
    const Cart* ahead = get_cart_in_sight(cart.pos, *cart.target);
    const bool blocked = ahead && velocity_to_speed(ahead->vel) == 0;
    // With a standing cart at x = 10 and this one heading for +x, the target becomes x = 9. A
    // moving cart ahead changes nothing.
    if (blocked) cart.target = ahead->pos - cart.dir;

    // Measured from prev, so that a cart beyond its target arrives too: prev 0, target 5 and
    // position 5.3 give -0.3.
    const double remaining = rails::get_distance(cart.prev, *cart.target) - rails::get_distance(cart.prev, cart.pos);
    if (remaining > SNAP_DISTANCE) {
      time = roll(cart, speed, remaining, time, object != nullptr);
    } else if (blocked && cart.target == cart.prev) {
      cart.vel = cart.acc = {};
    } else {
      cart.pos = cart.prev = *std::exchange(cart.target, std::nullopt);
      cart.accel = rails::get_acceleration(core_.map, to_node(cart.pos));
      return 0;
    }
  }
  if (object) show(cart, *object);
  return time;
}

double Railcart::get_delta_time(double speed, double acceleration, double distance) {
  if (speed <= 0) return NEVER;
  if (acceleration == 0) return distance / speed;
  // From v² = u² + 2as. At speed 1 and acceleration -2, 1 node gives 1 - 4 = -3: the cart halts
  // before it gets there.
  const double final_speed_squared = speed * speed + 2 * acceleration * distance;
  return final_speed_squared > 0 ? (std::sqrt(final_speed_squared) - speed) / acceleration : NEVER;
}

Vec3 Railcart::velocity_to_dir(Vec3 velocity) {
  if (std::abs(velocity.x) > std::abs(velocity.z)) return NodePos{sign(velocity.x), sign(velocity.y), 0};
  return NodePos{0, sign(velocity.y), sign(velocity.z)};
}

double Railcart::velocity_to_speed(Vec3 velocity) {
  // The vertical part is left out, because a cart on a slope moves as fast along y as along its
  // horizontal axis.
  const double speed = std::max(std::abs(velocity.x), std::abs(velocity.z));
  return speed < SPEED_MIN ? 0 : std::min(speed, SPEED_MAX);
}

std::optional<Vec3> Railcart::get_target(Vec3 pos, Vec3 velocity) const {
  const MetaRef meta = core_.map.get_meta(to_node(pos));
  const Vec3 heading = velocity_to_dir(velocity);
  const bool is_section = meta.get_string("contype") == "section";
  const std::vector<Vec3> candidates = rails::get_positions(meta, is_section ? "junctions" : "connections");

  const std::string own_order = is_section ? "" : meta.get_string("rotations");
  // The rail's own order counts only where there is a single way on, or a rail lies exactly
  // straight ahead.
  const bool uses_own_order =
      !own_order.empty() && (candidates.size() == 1 || std::ranges::count(candidates, pos + heading) > 0);
  // Height is not compared, so a rail one up or down still matches. No letter stands for backward,
  // so a dead end gives no target, and update halts the cart.
  for (const Vec3 wanted : rails::get_rotations(uses_own_order ? own_order : rails::DEFAULT_ROTATIONS, heading))
    for (const Vec3 candidate : candidates)
      if (const Vec3 dir = rails::get_direction(candidate, pos); dir.x == wanted.x && dir.z == wanted.z)
        return candidate;
  return {};
}

Vec3 Railcart::get_rail_direction(Vec3 pos) const {
  std::vector<Vec3> connections = rails::get_connections(core_.map, to_node(pos));
  // A lone connection is levelled, so that a cart at the end of the track does not tilt, and a
  // lower one is not passed over below.
  if (connections.size() == 1) connections[0].y = pos.y;
  Vec3 highest = pos;
  for (const Vec3 connection : connections)
    if (connection.y >= highest.y) highest = connection;
  return rails::get_direction(highest, pos);
}

std::vector<const Cart*> Railcart::get_carts_in_radius(Vec3 pos, double radius) const {
  std::vector<const Cart*> near;
  for (const auto& [id, cart] : allcarts)
    if (vector::dot(cart.pos - pos, cart.pos - pos) <= radius * radius) near.push_back(&cart);
  return near;
}

const Cart* Railcart::get_cart_in_sight(Vec3 p1, Vec3 p2) const {
  // Shrinks to the distance of each match, so that the nearest one is left: from 0 to 3 it starts
  // at 4, and carts at 3.5 and 2 give the one at 2.
  double reach = rails::get_distance(p1, p2) + 1;
  const Cart* nearest = nullptr;
  for (const Cart* cart : get_carts_in_radius(p1, reach)) {
    const double distance = rails::get_distance(p1, cart->pos);
    if (cart->pos == p1 || distance >= reach || rails::get_direction(cart->pos, p1) != rails::get_direction(p2, p1))
      continue;
    nearest = cart;
    reach = distance;
  }
  return nearest;
}

}  // namespace loam::railcart
