// What a mob can tell about its surroundings.
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr double DOCILE_FROM = 0.2, DOCILE_UNTIL = 0.8;

/// Snow shares its cell with the legs of whoever stands on it, and would shield them from every blow.
bool is_see_through(const Mobs& mobs, Node node) {
  return node.def->registered && (!node.def->walkable || mobs.nodes.snow.contains(node));
}

}  // namespace

bool Mob::line_of_sight(Vec3 from, Vec3 to, double step) const {
  const Map& map = core().map;
  const double distance = vector::distance(from, to);
  Vec3 eye = from;
  for (double travelled = step;; travelled += step) {
    const Sight sight = map.line_of_sight(eye, to, step);
    if (sight) return true;
    if (!is_see_through(mobs(), map.get_node(*sight.blocker))) return false;
    if (distance < travelled) return true;
    if (!(step > 0) || !is_valid_pos(eye) || !is_valid_pos(to)) return false;
    eye = eye + (to - from) / distance * step;
  }
}

Vec3 Mob::point_ahead() const {
  const Box box = collisionbox();
  const double yaw = object().get_yaw();
  const double distance = box.max.x + 0.5;
  return pos() + Vec3{-std::sin(yaw) * distance, box.min.y, std::cos(yaw) * distance};
}

bool Mob::is_at_cliff() const {
  if (kind.fear_height == 0) return false;
  const Vec3 ahead = point_ahead();
  return static_cast<bool>(core().map.line_of_sight(ahead, ahead.raised(-kind.fear_height)));
}

bool Mob::flight_check() const {
  if (!standing_in.def->registered) return false;
  if (kind.flight_medium.contains(standing_in)) return true;
  // Stairs and plants share their cell with whatever is around them.
  const DrawType shape = standing_in.def->drawtype;
  return shape != DrawType::airlike && shape != DrawType::liquid && shape != DrawType::flowingliquid;
}

bool Mob::day_docile() const { return kind.docile_by_day && time_of_day > DOCILE_FROM && time_of_day < DOCILE_UNTIL; }

}  // namespace loam::mobs
