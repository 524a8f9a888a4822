/*
 * Picks a generator by name and fills blocks with what it makes. A landscape is built in layers:
 * the ground, the ores in it, then the decorations and dust from the plot's overlay. The sun floor
 * comes from generating the column's blocks again from the top down, and the spawn is searched for
 * once and remembered. Ground and overlay belong to a plot, so blocks above one another share
 * them.
 */
#include "engine/headless/mapgen/generator.h"

#include <algorithm>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/mapgen/decorator.h"
#include "engine/headless/mapgen/ore_deposits.h"
#include "engine/headless/mapgen/spawn_search.h"
#include "engine/headless/mapgen/v6_land.h"

namespace loam::headless {
namespace {

/// Sunlit air, everywhere.
class SingleNode final : public Generator {
 public:
  void generate(BlockPos, std::span<Cell, BLOCK_VOLUME> cells) override { std::ranges::fill(cells, Cell{}); }

  SunFloor sun_floor(int, int) override {
    SunFloor floor;
    floor.fill(NO_SUN_FLOOR);
    return floor;
  }

  Vec3 find_spawn() override { return {}; }
};

/// Terrain, the ores in it, and the decorations on it.
class Landscape final : public Generator {
 public:
  Landscape(const MapgenParams& params, std::span<const BiomeDefinition> biomes,
            std::vector<DecorationPlan> decorations, ContentRegistry& content)
      : content_(content),
        trunks_(content.node_set({"group:tree"})),
        terrain_(params, biomes, content),
        ores_(params.seed, content),
        decorator_(std::move(decorations), params.seed, terrain_, content) {}

  void generate(BlockPos block, std::span<Cell, BLOCK_VOLUME> cells) override {
    const PlotPos plot = {block.x, block.z};
    const int y_min = block.min_node().y;
    // Ores go in before the overlay, whose unforced pieces fill only the air that is left. Blocks
    // above the ground skip both steps.
    if (const Ground& ground = terrain_.ground(plot); y_min <= ground.top()) {
      ground.fill(y_min, cells);
      ores_.place(block, cells);
    } else {
      // The cells may still hold another block, as they do in `sun_floor`, so they must be
      // cleared.
      std::ranges::fill(cells, Cell{});
    }
    // Tested apart from the ground, since a tree can reach into blocks that the ground does not.
    if (const Overlay& overlay = decorator_.overlay(plot); y_min <= overlay.top) overlay.apply(y_min, cells);
  }

  // Read off the blocks themselves, so that it cannot disagree with them.
  SunFloor sun_floor(int block_x, int block_z) override {
    SunFloor floor;
    floor.fill(NO_SUN_FLOOR);
    Cells cells;
    BlockPos block = {block_x, block_of({.y = decorator_.overlay({block_x, block_z}).top}).y, block_z};
    // NO_SUN_FLOOR is below every height on the map, so the minimum equals it while any column is
    // still open. The loop ends once all have a floor, or at the bottom of the map, where open
    // columns keep that value.
    for (; block.y >= MAP_BLOCKS.min.y && std::ranges::min(floor) == NO_SUN_FLOOR; --block.y) {
      generate(block, cells);
      for (int column = 0; column < PLOT_AREA; ++column)
        if (floor[column] == NO_SUN_FLOOR) floor[column] = find_floor(block, cells, column);
    }
    return floor;
  }

  Vec3 find_spawn() override {
    if (!spawn_) spawn_ = search_spawn(terrain_, decorator_, trunks_);
    return *spawn_;
  }

 private:
  int find_floor(BlockPos block, const Cells& cells, int column) const {
    // From the top down, so the first hit is the highest. The default plot will do, because only
    // the place within the block matters for the index.
    for (int y = block.max_node().y; y >= block.min_node().y; --y)
      if (!content_.traits(cells[index_in_block(PlotPos().node(column, y))].id).sunlight_propagates) return y;
    return NO_SUN_FLOOR;
  }

  const ContentRegistry& content_;
  const NodeSet& trunks_;
  // Must be declared before `decorator_`, whose constructor is given a reference to it.
  Terrain terrain_;
  OreDeposits ores_;
  Decorator decorator_;
  std::optional<Vec3> spawn_;
};

// Appends the registered decorations after those passed in. The order matters: Decorator hands out
// seeds and columns in it.
std::vector<DecorationPlan> with_registered_decorations(std::vector<DecorationPlan> plans,
                                                        const ContentRegistry& content) {
  for (const DecorationDefinition& decoration : content.decorations()) {
    const bool is_simple = decoration.deco_type == DecorationType::simple;
    plans.push_back({decoration, is_simple ? Schematic() : read_schematic(decoration.schematic)});
  }
  return plans;
}

}  // namespace

std::unique_ptr<Generator> make_generator(const MapgenParams& params, ContentRegistry& content) {
  // Comes before any schematic is read, so an unreadable one cannot stop this generator.
  if (params.mgname == "singlenode") return std::make_unique<SingleNode>();
  if (params.mgname == "biomes")
    return std::make_unique<Landscape>(params, content.biomes(), with_registered_decorations({}, content), content);
  // Brings its own biomes in place of the registered ones, but keeps the registered decorations,
  // after its own vegetation.
  if (params.mgname == "v6")
    return std::make_unique<Landscape>(params, v6_biomes(), with_registered_decorations(v6_vegetation(), content),
                                       content);
  throw std::runtime_error(
      concat("Unknown map generator ", quote(params.mgname), R"(: mg_name must be "biomes", "v6" or "singlenode")"));
}

}  // namespace loam::headless
