// Thousands of mobs and dropped items. The times are for one object and one step, with all that the engine does.
#include "bench/bench_world.h"
#include "builtin/game/item_entity.h"

namespace loam {
namespace {

constexpr std::string_view FLAT_WORLD = "mg_name = singlenode\nmobs_spawn = false\nitem_entity_ttl = 0\n";
/// The side of the square that one player keeps active.
constexpr int ACTIVE_SIDE = 112;

int rows_for(int count) { return to_int(std::ceil(std::sqrt(count))); }

/// A walled field from the origin on, under as many hovering players as it takes to keep all of it active.
void lay_out_field(BenchWorld& world, int side) {
  for (int z = 0; z < side + 2; z += ACTIVE_SIDE)
    for (int x = 0; x < side + 2; x += ACTIVE_SIDE)
      world.add_player(Vec3{x + ACTIVE_SIDE / 2.0, 30, z + ACTIVE_SIDE / 2.0});
  world.fill({0, 0, 0}, {side + 1, 4, side + 1}, "default:stone");
  world.fill({1, 1, 1}, {side, 4, side}, "air");
}

void time_steps(benchmark::State& state, BenchWorld& world, int count) {
  world.wait(5);
  while (state.KeepRunningBatch(count * STEPS_A_SECOND)) world.wait(1);
  if (std::ssize(world.core().objects.get_active_entities()) != count) state.SkipWithError("some of the crowd is gone");
}

/// One cow for every 16 nodes of ground. 10,000 of them take 16 players.
void cow_step(benchmark::State& state) {
  const int count = static_cast<int>(state.range()), rows = rows_for(count);
  BenchWorld world(FLAT_WORLD);
  lay_out_field(world, rows * 4);
  const double heap_before = heap_bytes();
  for (int cow = 0; cow < count; ++cow)
    world.core().objects.add_entity(NodePos{2 + cow % rows * 4, 1, 2 + cow / rows * 4}, "mobs_animal:cow");
  state.counters["bytes_each"] = (heap_bytes() - heap_before) / count;
  time_steps(state, world, count);
}
BENCHMARK(cow_step)->Arg(1000)->Iterations(1000 * 1000);
BENCHMARK(cow_step)->Arg(10'000)->Iterations(10'000 * 200);

/// A node apart, so that none can merge.
void item_step(benchmark::State& state) {
  const int count = static_cast<int>(state.range()), rows = rows_for(count);
  BenchWorld world(FLAT_WORLD);
  lay_out_field(world, rows);
  for (int item = 0; item < count; ++item)
    spawn_item(world.core(), NodePos{1 + item % rows, 1, 1 + item / rows}, "default:cobble");
  time_steps(state, world, count);
}
BENCHMARK(item_step)->Arg(1000)->Iterations(1000 * 5000);
BENCHMARK(item_step)->Arg(10'000)->Iterations(10'000 * 500);

/// Across open ground to a walled-in cell, so that the whole area is searched.
void failed_path_search(benchmark::State& state) {
  BenchWorld world(FLAT_WORLD);
  lay_out_field(world, 100);
  world.fill({59, 1, 59}, {61, 4, 61}, "default:stone");
  world.fill({60, 1, 60}, {60, 4, 60}, "air");
  while (state.KeepRunning())
    if (world.core().map.find_path({50, 1, 50}, {60, 1, 60}, {.max_drop = 6})) state.SkipWithError("there is a path");
}
BENCHMARK(failed_path_search)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace loam
