/*
 * Measures, scales, rounds and orders vectors; distances, directions and angles all rest on
 * `length`.
 */
#include "support/vector.h"

#include <algorithm>

namespace loam::vector {

double length(Vec3 v) { return std::hypot(v.x, std::hypot(v.y, v.z)); }

double distance(Vec3 a, Vec3 b) { return length(a - b); }

Vec3 normalize(Vec3 v) {
  const double size = length(v);
  return size == 0 ? Vec3{} : v / size;
}

Vec3 direction(Vec3 from, Vec3 to) { return normalize(to - from); }

// Unlike an arc cosine, this needs no unit vectors and stays accurate for nearly parallel ones.
// The result lies between 0 and PI.
double angle(Vec3 a, Vec3 b) { return std::atan2(length(cross(a, b)), dot(a, b)); }

Vec3 floor(Vec3 v) { return {std::floor(v.x), std::floor(v.y), std::floor(v.z)}; }

Vec3 round(Vec3 v) { return floor(add(v, 0.5)); }

std::pair<Vec3, Vec3> sort(Vec3 a, Vec3 b) {
  return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
          {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

}  // namespace loam::vector
