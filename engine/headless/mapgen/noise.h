// Chance that depends on a seed and a place alone: single draws, and smooth fields.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/api/mapgen.h"
#include "support/random.h"

namespace loam::headless {

/// A seed for one purpose, unrelated to that of any other.
constexpr std::uint64_t derive_seed(std::uint64_t seed, std::uint64_t purpose) {
  return Random(Random(seed).next() + purpose).next();
}

constexpr std::uint64_t seed_at(std::uint64_t seed, int x, int y, int z) {
  return seed + std::uint64_t(x) * 0xd1b54a32d192ed03 + std::uint64_t(y) * 0xabc98388fb8fac03 +
         std::uint64_t(z) * 0x8cb92ba72f3d8dd7;
}

/// One of the two whole numbers around `mean`, and `mean` on average.
constexpr int round_by_chance(double mean, Random& random) { return to_int(mean + random.fraction()); }

/// A sum of octaves, each twice as fine as the last and `persist` times as strong. Before `scale` and `offset`, the
/// first lies mostly between -1 and 1.
class Noise {
 public:
  Noise(const NoiseParams& params, std::uint64_t world_seed);

  double at(int x, int z) const;
  double at(NodePos pos) const;

 private:
  struct Octave {
    std::uint64_t seed;
    /// Each lattice is shifted, or all would have a corner at the origin.
    Vec3 frequency, shift;
    double strength;

    Vec3 locate(NodePos pos) const { return vector::multiply(pos, frequency) + shift; }
  };

  double offset_;
  std::vector<Octave> octaves_;
};

}  // namespace loam::headless
