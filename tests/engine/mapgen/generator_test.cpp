// The generators, with the game's own biomes, ores and decorations.
#include "engine/headless/mapgen/generator.h"

#include <map>
#include <set>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/area.h"
#include "engine/headless/world.h"
#include "tests/fixture/scene.h"

namespace loam::headless {
namespace {

using ::testing::IsSupersetOf;

// Asks a Generator for blocks directly and keeps the results, with no map in between. use() has to
// come first, as the lookups below go through `generator`.
class Mapgen : public Scene {
 protected:
  ContentRegistry& content() { return world().content(); }
  ContentId id(std::string_view name) { return content().node(name).id; }

  /// A new generator. The first call decides which tables the game registers.
  void use(const char* name, std::uint64_t map_seed = 1) {
    // Skipped once a generator exists: a later call may switch to another generator but keeps the
    // tables of the first.
    if (!generator) set("mg_name", name);
    // Made anew from the content as it stands, which is why tests that change ores or decorations
    // call use() a second time.
    generator = make_generator({name, map_seed}, content());
    // Kept blocks came from the previous generator and would hide the change.
    blocks_.clear();
  }

  // Generates a block on first request only. The reference stays good while other blocks are
  // added, since std::map does not move its entries, but the next use() ends it.
  const Cells& block(BlockPos pos) {
    const auto [entry, is_new] = blocks_.try_emplace(pos);
    if (is_new) generator->generate(pos, entry->second);
    return entry->second;
  }
  ContentId id_at(NodePos pos) { return block(block_of(pos))[index_in_block(pos)].id; }
  const ItemDefinition& at(NodePos pos) { return content().definition(id_at(pos)); }

  /// The highest node that is not air.
  NodePos top_of(int x, int z) {
    // The shift rounds down and the mask stays positive, so negative places work: x = -1 is column
    // 15 of block -1, and with z = 2 the index is 2 * 16 + 15 = 47.
    const int floor = generator->sun_floor(x >> 4, z >> 4)[(z & 15) * 16 + (x & 15)];
    // Plants that let the sun through can stand on top of the sun floor, so the walk down starts 8
    // nodes above it.
    NodePos pos = {x, floor + 8, z};
    while (id_at(pos) == CONTENT_AIR) --pos.y;
    return pos;
  }

  /// The blocks that hold the surface, here and there over some 3000 nodes.
  void for_sample_of_surface(int stride, const std::function<void(BlockPos)>& visit) {
    // The stride counts blocks: 30 visits 7 by 7 columns of blocks, 12 visits 16 by 16.
    for (int z = -90; z <= 90; z += stride)
      for (int x = -90; x <= 90; x += stride) {
        const SunFloor floor = generator->sun_floor(x, z);
        // Takes one node more below and above, so that the ground and what stands on it are both
        // included. Floors from 1 to 15 give y from 0 >> 4 = 0 to 16 >> 4 = 1, two blocks.
        for (int y = (std::ranges::min(floor) - 1) >> 4; y <= (std::ranges::max(floor) + 1) >> 4; ++y) visit({x, y, z});
      }
  }

  std::set<std::string> names_on_the_surface() {
    std::vector<char> seen(content().node_kind_count());
    for_sample_of_surface(12, [&](BlockPos pos) {
      // Marks by id, so that names are looked up once for each kind and not for each cell.
      for (const Cell cell : block(pos)) seen[cell.id] = true;
    });
    std::set<std::string> names;
    for (ContentId node = 0; node < seen.size(); ++node)
      if (seen[node]) names.insert(content().definition(node).name);
    return names;
  }

  /// Every node of a kind in the sample of the surface.
  std::vector<NodePos> find_all(std::string_view name, int stride) {
    const ContentId wanted = id(name);
    std::vector<NodePos> found;
    for_sample_of_surface(stride, [&](BlockPos pos) {
      // Cells come in the order that node_in_block() counts in, so a running index is enough to
      // recover the position.
      int index = 0;
      for (const Cell cell : block(pos)) {
        if (cell.id == wanted) found.push_back(node_in_block(pos, index));
        ++index;
      }
    });
    return found;
  }

  // Searches a cube, not a sphere. It may cross into neighbouring blocks, which id_at() generates
  // when needed.
  bool is_near(NodePos pos, int radius, const NodeSet& wanted) {
    const NodeArea area = NodeArea::around(pos, radius);
    for (int index = 0; index < area.volume(); ++index)
      if (wanted.contains(id_at(area.at(index)))) return true;
    return false;
  }

  std::unique_ptr<Generator> generator;

 private:
  std::map<BlockPos, Cells> blocks_;
};

TEST_F(Mapgen, ABlockDependsOnSeedAndPositionAlone) {
  use("biomes");
  const BlockArea area = BlockArea::around(block_of(to_node(generator->find_spawn())), 1);
  // Generates the 27 blocks round the spawn in rising order, to be compared with the same blocks
  // made in another order.
  area.for_each([&](BlockPos pos) { block(pos); });

  const auto wanderer = make_generator({"biomes", 1}, content());
  Cells cells;
  for (auto index = area.volume() - 1; index >= 0; --index) {
    const BlockPos pos = area.at(index);
    // A detour to a distant block before each one, into the same cells. Anything the generator or
    // the buffer carried over from it would show as a difference.
    wanderer->generate({pos.x + 16, pos.y, pos.z - 32}, cells);
    wanderer->generate(pos, cells);
    EXPECT_TRUE(cells == block(pos)) << index;
  }

  const BlockPos deep = {0, -3, 0};
  make_generator({"biomes", 2}, content())->generate(deep, cells);
  // Guards against a generator that ignores its seed, which would pass all the comparisons above.
  EXPECT_FALSE(cells == block(deep));
}

TEST_F(Mapgen, TheSunFloorIsTheHighestNodeThatStopsTheSun) {
  use("biomes");
  for (int x = -1937; x <= 1937; x += 149) {
    const SunFloor floor = generator->sun_floor(x, x / 3);
    // A step of 5 shares no factor with 16, so the samples spread over all rows and offsets of the
    // block.
    for (int column = 0; column < 256; column += 5) {
      // Starts above the ground and walks down to the first node that stops the sun. x / 3 is
      // evaluated before the multiplication, so this is the same block that sun_floor() was asked
      // for.
      NodePos pos = {x * 16 + column % 16, 175, x / 3 * 16 + column / 16};
      while (at(pos).sunlight_propagates) --pos.y;
      ASSERT_EQ(floor[column], pos.y) << pos.x << ", " << pos.z;
    }
  }
}

TEST_F(Mapgen, EveryClimateLiesWithinAWalk) {
  use("biomes");
  EXPECT_THAT(
      names_on_the_surface(),
      IsSupersetOf({"default:tree", "default:apple", "default:jungletree", "default:pine_tree", "default:acacia_tree",
                    "default:redsand", "default:snow", "default:snowblock", "default:sand", "default:water_source",
                    "default:grass", "default:dry_grass", "default:dry_shrub", "default:stone"}));
}

TEST_F(Mapgen, TreesAreWholeAcrossBordersAndNothingHangsInTheAir) {
  use("biomes");
  const NodeSet& decaying = content().node_set({"group:leafdecay"});
  const NodeSet& trunks = content().node_set({"group:tree"});
  const NodeSet& loose = content().node_set({"group:falling_node", "group:attached_node"});
  const ContentId acacia = id("default:acacia_tree");

  int leaves = 0;
  for_sample_of_surface(30, [&](BlockPos pos) {
    nodes_of(pos).for_each([&](NodePos node) {
      const ContentId here = id_at(node);
      // Looks only at two faces of each block, where a crown that was cut off at a border would
      // leave leaves without a trunk.
      const bool at_border = (node.x & 15) == 0 || (node.z & 15) == 15;
      if (decaying.contains(here) && at_border) {
        ++leaves;
        ASSERT_TRUE(is_near(node, 3, trunks)) << ::testing::PrintToString(node);
      }
      // Acacia trunks are exempt, as they may have nothing beneath them. Other trunks, and nodes
      // that fall or are attached, need a walkable node below.
      if (loose.contains(here) || (trunks.contains(here) && here != acacia)) {
        // A failed ASSERT leaves only this lambda, so the remaining nodes are still checked.
        ASSERT_TRUE(at(node.below()).walkable) << ::testing::PrintToString(node);
      }
    });
  });
  // Without enough leaves at the borders the checks above would pass without having tested
  // anything.
  EXPECT_GT(leaves, 500);
}

TEST_F(Mapgen, OresLieAtTheirDepthsAndDensities) {
  use("biomes");
  // Stone all the way, with no blobs in it.
  content().clear_registered_biomes();
  // A copy, because the registry's own list is emptied on the next line and then refilled from
  // this one.
  const std::vector<OreDefinition> ores = content().ores();
  content().clear_registered_ores();
  for (const OreDefinition& ore : ores)
    if (ore.ore_type == OreType::scatter) content().register_ore(ore);
  // Builds the generator again, now without biomes and with scatter ores only.
  use("biomes");

  const BlockPos land = block_of(to_node(generator->find_spawn()));
  // Six by six blocks and five high: 96 by 96 nodes, from y = -80 to y = -1.
  const BlockArea mine = {{land.x - 3, -5, land.z - 3}, {land.x + 2, -1, land.z + 2}};
  std::vector<std::map<int, int>> by_height(content().node_kind_count());
  const ContentId stone = id("default:stone");
  mine.for_each([&](BlockPos pos) {
    int index = 0;
    for (const Cell cell : block(pos)) {
      if (cell.id != stone) ++by_height[cell.id][node_in_block(pos, index).y];
      ++index;
    }
  });

  const auto& diamonds = by_height[id("default:stone_with_diamond")];
  // begin() and rbegin() of an empty map must not be read, so the test has to stop here if there
  // are none.
  ASSERT_THAT(diamonds, Not(IsEmpty()));
  EXPECT_EQ(diamonds.begin()->first, -59);
  EXPECT_EQ(diamonds.rbegin()->first, -48);

  const auto& lava = by_height[id("default:lava_source")];
  ASSERT_THAT(lava, Not(IsEmpty()));
  EXPECT_LE(lava.rbegin()->first, -49);

  double coal = 0;
  // Heights without coal are added as 0 by the lookup. From -59 to -20 there are 40 layers.
  for (int y = -59; y <= -20; ++y) coal += by_height[id("default:stone_with_coal")][y];
  // 96 * 96 * 40 = 368640 nodes at 8 in 500, or 0.016, make about 5898 of coal. The tolerance of
  // 0.001 is about 369 nodes.
  EXPECT_NEAR(coal / (96 * 96 * 40), 8. / 500, 0.001);
}

TEST_F(Mapgen, PlayersStartInAClearingOfAMildForest) {
  for (const char* name : {"biomes", "v6"})
    for (std::uint64_t map_seed = 1; map_seed <= 8; ++map_seed) {
      SCOPED_TRACE(concat(name, ' ', map_seed));
      // The setting is made only in the first of these 16 calls, so v6 runs here on the tables
      // registered for "biomes".
      use(name, map_seed);
      const Vec3 feet = generator->find_spawn();
      // Feet rest on the upper face of a node, half a node above its centre: with ground at y = 4
      // they are at 4.5, and lowering them by 0.5 gives 4 again.
      const NodePos ground = to_node(feet.raised(-0.5));

      EXPECT_EQ(feet.y, ground.y + 0.5);
      // Not even a flower stands on the spot, and no crown hangs close above it.
      EXPECT_EQ(top_of(ground.x, ground.z), ground);
      EXPECT_EQ(at(ground).name, "default:dirt_with_grass");
      EXPECT_TRUE(is_near(ground, 15, content().node_set({"group:tree"})));
    }
}

TEST_F(Mapgen, LiliesFloatAndUnknownNodesAreLeftOut) {
  test_module = [](Core& core) { core.register_node("test:marker", {}); };
  use("biomes");
  content().clear_registered_decorations();
  content().register_alias("flowers:waterlily", "test:marker");
  // A fill ratio of 1 would cover all the grass, so even one wrongly placed node should turn up in
  // the sample.
  content().register_decoration({.place_on = {"default:dirt_with_grass"}, .fill_ratio = 1, .decoration = {"no:such"}});
  // One of the biome names is unknown and must not keep the schematic out of the others. The
  // height limits apply to the dirt it is placed on, at y = 0, while the lilies end up at y = 2.
  content().register_decoration({.deco_type = DecorationType::schematic,
                                 .place_on = {"default:dirt"},
                                 .fill_ratio = 1,
                                 .biomes = {"no_such_shore", "rainforest_swamp", "savanna_swamp"},
                                 .y_min = 0,
                                 .y_max = 0,
                                 .schematic = game_path + "/flowers/schematics/waterlily.zqm"});
  use("biomes");

  EXPECT_THAT(find_all("no:such", 30), IsEmpty());
  const std::vector<NodePos> lilies = find_all("flowers:waterlily", 9);
  // The loop below proves nothing if no lily was found.
  EXPECT_THAT(lilies, Not(IsEmpty()));
  for (const NodePos lily : lilies) {
    ASSERT_EQ(lily.y, 2);
    ASSERT_EQ(at(lily.below()).name, "default:water_source");
  }
}

TEST_F(Mapgen, V6BuildsFromTheAliasesOverUnbrokenBedrock) {
  use("v6");
  EXPECT_THAT(names_on_the_surface(), IsSupersetOf({"default:tree", "default:jungletree", "default:pine_tree",
                                                    "default:redsand", "default:snow", "default:ice"}));
  // The box reaches one layer below and one above the bedrock, so the check finds holes in its
  // three layers as well as strays outside them.
  NodeArea{{-8, -67, -8}, {8, -63, 8}}.for_each(
      [&](NodePos pos) { ASSERT_EQ(at(pos).name == "default:bedrock", pos.y >= -66 && pos.y <= -64); });
}

TEST_F(Mapgen, SpawnByKeepsADecorationBesideItsNeighbour) {
  use("v6");
  content().clear_registered_decorations();
  // Two rules share the same ground but want different neighbours: papyrus beside water, brick
  // beside a tree. Each has to be kept to its own.
  for (const char* neighbour : {"default:water_source", "default:tree"})
    content().register_decoration(
        {.place_on = {"default:dirt_with_grass"},
         .fill_ratio = 1,
         .decoration = {neighbour == std::string("default:tree") ? "default:brick" : "papyrus"},
         .spawn_by = neighbour,
         .num_spawn_by = 1});
  use("v6");

  for (const auto& [plant, neighbour] : {std::pair{"papyrus", "water_source"}, {"brick", "tree"}}) {
    const std::vector<NodePos> plants = find_all(plant, 22);
    EXPECT_THAT(plants, Not(IsEmpty())) << plant;
    // Radius 1 includes diagonal neighbours and those one node higher or lower.
    for (const NodePos pos : plants) ASSERT_TRUE(is_near(pos, 1, content().node_set({neighbour}))) << plant;
  }
}

TEST_F(Mapgen, WithoutAGameThereIsStillGroundToStandOn) {
  // Has to be set before use(), which starts the world.
  loads_game = false;
  for (const char* name : {"biomes", "v6"}) {
    use(name);
    const NodePos ground = to_node(generator->find_spawn().raised(-0.5));
    EXPECT_EQ(top_of(ground.x, ground.z), ground) << name;
  }
}

TEST_F(Mapgen, RefusesAnUnknownNameAndAMissingSchematic) {
  EXPECT_THAT(error_of([&] { make_generator({"v9"}, content()); }), StartsWith("Unknown map generator \"v9\""));

  content().register_decoration({.deco_type = DecorationType::schematic, .schematic = path("lost.zqm")});
  EXPECT_THAT(error_of([&] { make_generator({"biomes"}, content()); }), HasSubstr("lost.zqm: No such file"));
}

}  // namespace
}  // namespace loam::headless
