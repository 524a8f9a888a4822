// The floor: the least work that a machine must do for each benchmark, with no game rules at all. The speed targets
// are ratios to these, taken in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace loam {
namespace {

constexpr int SIDE = 512, HEIGHT = 16, BLOCK_VOLUME = 4096;

int cell(double coordinate) { return static_cast<int>(std::floor(coordinate + 0.5)); }

/// One layer of blocks that wraps around, with solid ground at height 0.
struct Plain {
  Plain() {
    solid[1] = true;
    for (int z = 0; z < SIDE; ++z)
      for (int x = 0; x < SIDE; ++x) at(x, 0, z) = 1;
  }

  std::uint16_t& at(int x, int y, int z) {
    x &= SIDE - 1, z &= SIDE - 1, y &= HEIGHT - 1;
    return nodes[(size_t(z >> 4) * (SIDE >> 4) + (x >> 4)) * BLOCK_VOLUME + (z & 15) * 256 + y * 16 + (x & 15)];
  }

  bool blocks_cow_at(const double pos[3]) {
    for (int z = cell(pos[2] - 0.9); z <= cell(pos[2] + 0.9); ++z)
      for (int y = cell(pos[1]); y <= cell(pos[1] + 1.65); ++y)
        for (int x = cell(pos[0] - 0.9); x <= cell(pos[0] + 0.9); ++x)
          if (solid[at(x, y, z)]) return true;
    return false;
  }

  std::vector<std::uint16_t> nodes = std::vector<std::uint16_t>(size_t{SIDE} * SIDE * HEIGHT);
  bool solid[65536] = {};
};

/// A cow-sized box that walks under gravity and collides with the ground, axis by axis.
void body_step(benchmark::State& state) {
  constexpr int BODIES = 10'000;
  struct Body {
    double pos[3], velocity[3];
  };
  Plain plain;
  std::vector<Body> bodies;
  std::mt19937 random(1);
  for (int i = 0; i < BODIES; ++i) {
    const double yaw = random() % 628 / 100.0;
    const double speed = random() % 2;
    bodies.push_back(
        {{50.0 + i % 100 * 4, 0.51, 50.0 + i / 100 * 4}, {speed * std::sin(yaw), 0, speed * std::cos(yaw)}});
  }

  while (state.KeepRunningBatch(BODIES)) {
    for (Body& body : bodies) {
      body.velocity[1] -= 0.5;
      for (int axis = 0; axis < 3; ++axis) {
        if (body.velocity[axis] == 0) continue;
        const double old = body.pos[axis];
        body.pos[axis] += body.velocity[axis] * 0.05;
        if (plain.blocks_cow_at(body.pos)) body.pos[axis] = old, body.velocity[axis] = 0;
      }
    }
    benchmark::DoNotOptimize(bodies.data());
  }
}
BENCHMARK(body_step);

/// One look at every node of the 343 blocks around a player.
void scan_active_area(benchmark::State& state) {
  const Plain plain;
  while (state.KeepRunning()) {
    long hits = 0;
    for (size_t i = 0; i < size_t{343} * BLOCK_VOLUME; ++i) hits += plain.solid[plain.nodes[i]];
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(scan_active_area);

double lattice(int x, int z) {
  std::uint32_t hash = std::uint32_t(x) * 374761393u + std::uint32_t(z) * 668265263u;
  hash = (hash ^ (hash >> 13)) * 1274126177u;
  return (hash ^ (hash >> 16)) / 2147483648.0 - 1;
}

double noise(double x, double z) {
  const int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
  const double fx = x - ix, fz = z - iz;
  return std::lerp(std::lerp(lattice(ix, iz), lattice(ix + 1, iz), fx),
                   std::lerp(lattice(ix, iz + 1), lattice(ix + 1, iz + 1), fx), fz);
}

/// One block of bare terrain from five octaves of noise: no biomes, ores, trees or light.
void terrain_block(benchmark::State& state) {
  Plain plain;
  while (state.KeepRunningBatch(SIDE * SIDE * HEIGHT / BLOCK_VOLUME)) {
    for (int z = 0; z < SIDE; ++z)
      for (int x = 0; x < SIDE; ++x) {
        double height = 8;
        for (int octave = 0; octave < 5; ++octave)
          height += noise(x * (1 << octave) / 200.0, z * (1 << octave) / 200.0) * 6 / (1 << octave);
        for (int y = 0; y < HEIGHT; ++y) plain.at(x, y, z) = y < height;
      }
    benchmark::DoNotOptimize(plain.nodes.data());
  }
}
BENCHMARK(terrain_block);

}  // namespace
}  // namespace loam
