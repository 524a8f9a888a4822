// Positions: Vec3 for anything that moves, NodePos for the cells of the map. One unit is one node; y is up.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <utility>

namespace loam {

inline constexpr double PI = 3.14159265358979323846;

struct Vec2 {
  double x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  double x = 0, y = 0, z = 0;

  constexpr Vec3 raised(double height) const { return {x, y + height, z}; }
  bool is_finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vec3 operator*(Vec3 v, double factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
constexpr Vec3 operator/(Vec3 v, double divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }

/// A cell of the map, or a step between cells. As a Vec3 it is the cell's centre.
struct NodePos {
  int x = 0, y = 0, z = 0;

  constexpr NodePos above(int nodes = 1) const { return {x, y + nodes, z}; }
  constexpr NodePos below(int nodes = 1) const { return {x, y - nodes, z}; }
  constexpr operator Vec3() const { return {double(x), double(y), double(z)}; }
  auto operator<=>(const NodePos&) const = default;  // NOLINT(modernize-use-nullptr): it mistakes an ordering's 0.
};

constexpr NodePos operator+(NodePos a, NodePos b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr NodePos operator-(NodePos a, NodePos b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr NodePos operator-(NodePos v) { return {-v.x, -v.y, -v.z}; }

inline constexpr NodePos FACE_NEIGHBOURS[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
/// The four of them that are level.
inline constexpr NodePos SIDE_NEIGHBOURS[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

/// The nearest whole number; halves round up, also below zero. Anything wild, and what is not a number, comes out
/// far beyond the edge of the map, yet small enough to do sums with.
constexpr int nearest_cell(double coordinate) {
  constexpr int FAR_OUTSIDE = 1'000'000;
  if (!(coordinate < FAR_OUTSIDE)) return FAR_OUTSIDE;
  if (coordinate < -FAR_OUTSIDE) return -FAR_OUTSIDE;
  const double shifted = coordinate + 0.5;
  const int truncated = static_cast<int>(shifted);
  return truncated - (truncated > shifted);
}

/// The cell that holds a position.
constexpr NodePos to_node(Vec3 pos) { return {nearest_cell(pos.x), nearest_cell(pos.y), nearest_cell(pos.z)}; }

/// A number that no other cell of the map has.
constexpr std::uint64_t hash_node_position(NodePos pos) {
  return std::uint64_t{std::uint16_t(pos.z + 32768)} << 32 | std::uint64_t{std::uint16_t(pos.y + 32768)} << 16 |
         std::uint16_t(pos.x + 32768);
}

/// Written as six numbers: the low corner, then the high one.
struct Box {
  Vec3 min, max;
  bool operator==(const Box&) const = default;
};

constexpr int sign(double number) { return (number > 0) - (number < 0); }

/// The toward-zero whole part of any number, held within what an int can take; 0 for what is not a number.
constexpr int to_int(double number) {
  constexpr int LIMIT = 2'000'000'000;
  if (number > -LIMIT && number < LIMIT) return static_cast<int>(number);
  return sign(number) * LIMIT;
}

namespace vector {

template <class Function>
constexpr Vec3 apply(Vec3 v, Function func) {
  return {func(v.x), func(v.y), func(v.z)};
}

constexpr bool equals(Vec3 a, Vec3 b) { return a == b; }
constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

constexpr Vec3 add(Vec3 a, Vec3 b) { return a + b; }
constexpr Vec3 add(Vec3 a, double b) { return a + Vec3{b, b, b}; }
constexpr Vec3 subtract(Vec3 a, Vec3 b) { return a - b; }
constexpr Vec3 subtract(Vec3 a, double b) { return a - Vec3{b, b, b}; }
constexpr Vec3 multiply(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 multiply(Vec3 a, double b) { return a * b; }
constexpr Vec3 divide(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
constexpr Vec3 divide(Vec3 a, double b) { return a / b; }

double length(Vec3 v);
double distance(Vec3 a, Vec3 b);
/// The zero vector stays zero.
Vec3 normalize(Vec3 v);
Vec3 direction(Vec3 from, Vec3 to);
/// In radians.
double angle(Vec3 a, Vec3 b);
Vec3 floor(Vec3 v);
/// Halves round up, also below zero.
Vec3 round(Vec3 v);
/// The low and the high corner of the box that two positions span.
std::pair<Vec3, Vec3> sort(Vec3 a, Vec3 b);

}  // namespace vector
}  // namespace loam
