#include "engine/headless/mapgen/generator.h"

#include <algorithm>

namespace loam::headless {
namespace {

/// Sunlit air, everywhere.
class SingleNode final : public Generator {
 public:
  void generate(BlockPos, std::span<Cell, BLOCK_VOLUME> cells) override { std::ranges::fill(cells, Cell{}); }

  SunFloor sun_floor(int, int) override {
    SunFloor floor;
    floor.fill(-MAP_LIMIT - 1);
    return floor;
  }

  Vec3 find_spawn() override { return {}; }
};

}  // namespace

std::unique_ptr<Generator> make_generator(const MapgenParams&, ContentRegistry&) {
  return std::make_unique<SingleNode>();
}

}  // namespace loam::headless
