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

/// 32 bits for a corner of the lattice. Half the work of a draw from Random, and mixed well enough for noise.
std::uint64_t corner_bits(std::uint64_t seed, int x, int y, int z) {
  const std::uint64_t key = seed_at(seed, x, y, z);
  return (key ^ key >> 32) * 0xd6e8feb86659fd93 >> 32;
}

/// From -1 to 1, by the lowest 16 bits.
double signed_fraction(std::uint64_t bits) { return std::int16_t(bits) * 0x1p-15; }

double gradient_noise(std::uint64_t seed, Vec3 point) {
  const Axis x(point.x), z(point.z);
  return GRADIENT_GAIN * z.blend([&](int dz) {
    return x.blend([&](int dx) {
      const std::uint64_t bits = corner_bits(seed, x.cell + dx, 0, z.cell + dz);
      return signed_fraction(bits) * (x.offset - dx) + signed_fraction(bits >> 16) * (z.offset - dz);
    });
  });
}

double value_noise(std::uint64_t seed, Vec3 point) {
  const Axis x(point.x), y(point.y), z(point.z);
  return z.blend([&](int dz) {
    return y.blend([&](int dy) {
      return x.blend([&](int dx) { return signed_fraction(corner_bits(seed, x.cell + dx, y.cell + dy, z.cell + dz)); });
    });
  });
}

}  // namespace

Noise::Noise(const NoiseParams& params, std::uint64_t world_seed) : offset_(params.offset) {
  Random random(derive_seed(world_seed, params.seed));
  Vec3 frequency = vector::apply(params.spread, [](double spread) { return spread > 1 ? 1 / spread : 1; });
  double strength = params.scale;
  for (int count = 0; count < std::min(params.octaves, MAX_OCTAVES); ++count) {
    octaves_.push_back({random.next(), frequency, {random.fraction(), random.fraction(), random.fraction()}, strength});
    frequency = frequency * 2;
    strength *= params.persist;
  }
}

double Noise::at(int x, int z) const {
  double sum = offset_;
  for (const Octave& octave : octaves_) sum += octave.strength * gradient_noise(octave.seed, octave.locate({x, 0, z}));
  return sum;
}

double Noise::at(NodePos pos) const {
  double sum = offset_;
  for (const Octave& octave : octaves_) sum += octave.strength * value_noise(octave.seed, octave.locate(pos));
  return sum;
}

}  // namespace loam::headless
