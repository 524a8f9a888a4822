/*
 * Builds a game server on a temporary folder and in-memory storage, and lets a benchmark join
 * players, fill boxes of nodes and step the world itself.
 */
#include "bench/bench_world.h"

#include <malloc.h>

#include "engine/headless/map/voxel_map.h"

namespace loam {

BenchWorld::BenchWorld(std::string_view settings) {
  settings_.read(settings, "the benchmark's settings");
  const headless::WorldOptions options{folder_.path, default_game_path(), false, 1};
  // Screen is a private base, so the cast has to be made here, inside the class.
  server_.emplace(options, settings_, storage_, static_cast<Screen&>(*this));
}

Player& BenchWorld::add_player(std::optional<Vec3> pos) {
  const std::string name = concat("player", core().players.get_connected_players().size());
  if (const auto refusal = world().join(name, "")) throw std::runtime_error(*refusal);
  if (pos) world().connection(name)->move(*pos);
  return world().connection(name)->player();
}

// Both corners are included. A min above max on some axis writes nothing.
void BenchWorld::fill(NodePos min, NodePos max, std::string_view name) {
  const Node node = core().content.node(name);
  for (int z = min.z; z <= max.z; ++z)
    for (int y = min.y; y <= max.y; ++y)
      for (int x = min.x; x <= max.x; ++x) {
        world().map().load_block(headless::block_of({x, y, z}));
        core().map.set_node({x, y, z}, node);
      }
}

void BenchWorld::wait(int seconds) {
  for (int step = 0; step < seconds * STEPS_A_SECOND; ++step) world().step();
}

double heap_bytes() {
  const auto heap = mallinfo2();
  // Large allocations are mapped apart from the arenas and counted in hblkhd alone.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace loam
