#include "engine/headless/mapgen/noise.h"

#include <algorithm>

namespace loam::headless {
namespace {

constexpr int MAX_OCTAVES = 12;
/// Gives gradient noise the same deviation as value noise, about 0.45.
constexpr double GRADIENT_GAIN = 2.4;

/// A coordinate within the unit lattice.
struct Axis {
  explicit Axis(double coordinate)
      : cell(int(coordinate) - (coordinate < int(coordinate))),
        offset(coordinate - cell),
        weight(offset * offset * (3 - 2 * offset)) {}

  /// Between what `corner` gives for the near end of the cell, 0, and for the far end, 1.
  double blend(const auto& corner) const {
    const double near = corner(0);
    return near + (corner(1) - near) * weight;
  }

  int cell;
  double offset, weight;
};

/// From -1 to 1, by the lowest 16 bits.
double signed_fraction(std::uint64_t bits) { return std::int16_t(bits) * 0x1p-15; }

double gradient_noise(std::uint64_t seed, Vec3 point) {
  const Axis x(point.x), z(point.z);
  return GRADIENT_GAIN * z.blend([&](int dz) {
    return x.blend([&](int dx) {
      const std::uint64_t bits = random_at(seed, x.cell + dx, 0, z.cell + dz).next();
      return signed_fraction(bits) * (x.offset - dx) + signed_fraction(bits >> 16) * (z.offset - dz);
    });
  });
}

double value_noise(std::uint64_t seed, Vec3 point) {
  const Axis x(point.x), y(point.y), z(point.z);
  return z.blend([&](int dz) {
    return y.blend([&](int dy) {
      return x.blend(
          [&](int dx) { return signed_fraction(random_at(seed, x.cell + dx, y.cell + dy, z.cell + dz).next()); });
    });
  });
}

}  // namespace

Noise::Noise(const NoiseParams& params, std::uint64_t world_seed)
    : params_(params),
      frequency_(vector::apply(params.spread, [](double spread) { return spread > 1 ? 1 / spread : 1; })),
      seed_(derive_seed(world_seed, params.seed)) {
  params_.octaves = std::min(params_.octaves, MAX_OCTAVES);
}

double Noise::at(int x, int z) const {
  return sum({x, 0, z}, [](std::uint64_t seed, Vec3 point) { return gradient_noise(seed, point); });
}

double Noise::at(NodePos pos) const {
  return sum(pos, [](std::uint64_t seed, Vec3 point) { return value_noise(seed, point); });
}

template <class Octave>
double Noise::sum(NodePos pos, const Octave& octave) const {
  Random seeds(seed_);
  Vec3 point = vector::multiply(pos, frequency_);
  double total = 0, strength = 1;
  for (int count = 0; count < params_.octaves; ++count) {
    // Each lattice is shifted, or all would have a corner at the origin.
    const std::uint64_t seed = seeds.next();
    const Vec3 shift = {signed_fraction(seed), signed_fraction(seed >> 16), signed_fraction(seed >> 32)};
    total += strength * octave(seed, point + shift);
    strength *= params_.persist;
    point = point * 2;
  }
  return params_.offset + params_.scale * total;
}

}  // namespace loam::headless
