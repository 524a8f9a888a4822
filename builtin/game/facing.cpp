/*
 * Converts between direction vectors and the small numbers that nodes store for their facing, and
 * picks the colour bits out of the same numbers. The functions keep no state; the tables turn
 * numbers into directions, and the dir_to functions must choose numbers that agree with them.
 */
#include "builtin/game/facing.h"

#include <algorithm>

#include "engine/api/object.h"

namespace loam {
namespace {

constexpr NodePos UP{0, 1, 0}, DOWN{0, -1, 0}, EAST{1, 0, 0}, WEST{-1, 0, 0}, NORTH{0, 0, 1}, SOUTH{0, 0, -1};

// The row is the value divided by 4 and the column is the remainder. Value 6 is row 1, column 2,
// which is UP.
constexpr NodePos FACEDIR_DIRECTIONS[6][4] = {
    {NORTH, EAST, SOUTH, WEST}, {DOWN, EAST, UP, WEST},   {UP, EAST, DOWN, WEST},
    {NORTH, DOWN, SOUTH, UP},   {NORTH, UP, SOUTH, DOWN}, {NORTH, WEST, SOUTH, EAST},
};
// The order is the encoding: dir_to_wallmounted returns indexes into this table.
constexpr NodePos WALLMOUNTED_DIRECTIONS[] = {UP, DOWN, EAST, WEST, NORTH, SOUTH};

bool is_mostly_vertical(Vec3 dir) { return std::abs(dir.y) > std::max(std::abs(dir.x), std::abs(dir.z)); }

}  // namespace

int dir_to_facedir(Vec3 dir, bool is6d) {
  // Indexed by the horizontal facing, so the sideways lean of a steep direction still picks the
  // rotation. For (1, -5, 0) the horizontal part is 1 and the result 13, which facedir_to_dir
  // turns back into DOWN.
  constexpr int DOWNWARD[] = {4, 13, 10, 19}, UPWARD[] = {8, 17, 6, 15};
  // A tie between x and z goes to z, and a zero vector gives 0.
  const int horizontal = std::abs(dir.x) > std::abs(dir.z) ? (dir.x < 0 ? 3 : 1) : (dir.z < 0 ? 2 : 0);
  if (!is6d || !is_mostly_vertical(dir)) return horizontal;
  return dir.y < 0 ? DOWNWARD[horizontal] : UPWARD[horizontal];
}

std::optional<NodePos> facedir_to_dir(int facedir) {
  // The low five bits hold the rotation, and any colour above them is ignored: 45 becomes 13.
  // Values 24 to 31 fit the mask but have no row in the table.
  const int rotation = facedir & 31;
  if (rotation >= 24) return {};
  return FACEDIR_DIRECTIONS[rotation / 4][rotation % 4];
}

int dir_to_wallmounted(Vec3 dir) {
  if (is_mostly_vertical(dir)) return dir.y < 0 ? 1 : 0;
  if (std::abs(dir.x) > std::abs(dir.z)) return dir.x < 0 ? 3 : 2;
  return dir.z < 0 ? 5 : 4;
}

std::optional<NodePos> wallmounted_to_dir(int wallmounted) {
  // Three bits can hold 0 to 7, but only 0 to 5 name a side.
  const int side = wallmounted & 7;
  if (side >= std::ssize(WALLMOUNTED_DIRECTIONS)) return {};
  return WALLMOUNTED_DIRECTIONS[side];
}

// Yaw 0 looks along positive z and yaw grows towards negative x, so EAST gives minus a quarter
// turn. The height is ignored, and yaw_to_dir gives it back as 0.
double dir_to_yaw(Vec3 dir) { return -std::atan2(dir.x, dir.z); }

Vec3 yaw_to_dir(double yaw) { return {-std::sin(yaw), 0, std::cos(yaw)}; }

bool is_wallmounted(ParamType2 paramtype2) {
  return paramtype2 == ParamType2::wallmounted || paramtype2 == ParamType2::colorwallmounted;
}

// Only the presence of a result counts, so 0 serves as the value to strip.
bool is_colored_paramtype(ParamType2 paramtype2) { return strip_param2_color(0, paramtype2).has_value(); }

std::optional<int> strip_param2_color(int param2, ParamType2 paramtype2) {
  switch (paramtype2) {
    case ParamType2::color: return param2;
    // Clears the five rotation bits without shifting the rest: 77 gives 64.
    case ParamType2::colorfacedir: return param2 & ~31;
    case ParamType2::colorwallmounted: return param2 & ~7;
    default: return {};
  }
}

std::optional<Vec3> get_pointed_thing_position(const PointedThing& pointed_thing, bool above) {
  if (pointed_thing.is_node()) return above ? pointed_thing.above : pointed_thing.under;
  // The reference can have lost its object, so even a pointed object may yield no position.
  const Object* object = pointed_thing.type == PointedThing::Type::object ? pointed_thing.ref.get() : nullptr;
  if (!object) return {};
  return object->get_pos();
}

}  // namespace loam
