// Generating land, and the slow life on it.
#include <chrono>

#include "bench/bench_world.h"
#include "engine/headless/map/voxel_map.h"

namespace loam {
namespace {

constexpr std::string_view SURVIVAL = "enable_damage = true\n";
constexpr int CUBE_SIDE = 7, CUBE_BLOCKS = CUBE_SIDE * CUBE_SIDE * CUBE_SIDE;

std::vector<NodePos> find_around(BenchWorld& world, Vec3 centre, const char* nodes) {
  constexpr NodePos REACH{48, 48, 48};
  return world.core().map.find_nodes_in_area(to_node(centre) - REACH, to_node(centre) + REACH,
                                             world.core().content.node_set({nodes}));
}

/// Walks a new player east until the land around is thick with trees.
Player& stand_in_a_forest(BenchWorld& world) {
  constexpr size_t TRUNK_NODES = 1000;
  Player& player = world.add_player();
  while (find_around(world, player.get_pos(), "group:tree").size() < TRUNK_NODES)
    world.world().connection(player.name())->move({player.get_pos().x + 100, 30, player.get_pos().z});
  world.wait(31);
  return player;
}

/// Loads the cubes of blocks that players at the surface would load, far apart so that no work is shared between
/// them, and counts the memory that each block takes.
void load_cubes(benchmark::State& state, std::string_view settings) {
  BenchWorld world(settings);
  const double heap_before = heap_bytes();
  for (int cube = 0; state.KeepRunningBatch(CUBE_BLOCKS); ++cube)
    for (int block = 0; block < CUBE_BLOCKS; ++block)
      world.world().map().load_block(
          {cube * 20 + block % CUBE_SIDE, block / CUBE_SIDE % CUBE_SIDE - 3, block / CUBE_SIDE / CUBE_SIDE});
  state.counters["bytes_each"] = (heap_bytes() - heap_before) / static_cast<double>(state.iterations());
}

void generate_block(benchmark::State& state) { load_cubes(state, SURVIVAL); }
BENCHMARK(generate_block)->Iterations(20 * CUBE_BLOCKS)->Unit(benchmark::kMicrosecond);

/// The same cubes in a world of nothing but air.
void load_air_block(benchmark::State& state) { load_cubes(state, "mg_name = singlenode\n"); }
BENCHMARK(load_air_block)->Iterations(20 * CUBE_BLOCKS)->Unit(benchmark::kMicrosecond);

/// A whole day and night, with the mobs that come.
void game_second(benchmark::State& state) {
  BenchWorld world(SURVIVAL);
  stand_in_a_forest(world);
  while (state.KeepRunning()) world.wait(1);
}
BENCHMARK(game_second)->Iterations(1200)->Unit(benchmark::kMicrosecond);

/// The longest step in ten minutes of a forest that has been lit all over.
void burning_forest(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchWorld world(SURVIVAL);
  const Vec3 centre = stand_in_a_forest(world).get_pos();
  const auto trunks = find_around(world, centre, "group:tree");
  for (size_t trunk = 0; trunk < trunks.size(); trunk += 10)
    world.core().map.set_node(trunks[trunk], "fire:basic_flame");

  while (state.KeepRunning()) {
    Clock::duration longest{};
    for (int step = 0; step < 600 * STEPS_A_SECOND; ++step) {
      const Clock::time_point start = Clock::now();
      world.world().step();
      longest = std::max(longest, Clock::now() - start);
    }
    state.SetIterationTime(std::chrono::duration<double>(longest).count());
  }
  state.counters["flames"] = static_cast<double>(find_around(world, centre, "fire:basic_flame").size());
}
BENCHMARK(burning_forest)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loam
