// Light in a hilly land that is built on at random, against a plain flood of the whole land.
#include <gtest/gtest.h>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/light.h"
#include "engine/headless/storage/storage.h"
#include "support/position_text.h"
#include "support/random.h"

namespace loam::headless {
namespace {

/// Where the test builds and looks, and all that can shine into it.
constexpr NodeArea SITE = {{-6, -8, -6}, {5, 19, 5}};
// Light loses a level with each step, so nothing farther than LIGHT_SUN from the site can reach
// it.
constexpr NodeArea LAND = SITE.widened(LIGHT_SUN);

/// Ridges with a cave below them and lakes between them.
struct Hills final : Generator {
  // Gives heights from -4 to 4; at x = z = 0, 1000 % 16 is 8, which makes -4. The 1000 keeps the
  // dividend positive near the origin, as % would give negative remainders otherwise.
  static int height(int x, int z) { return std::abs((x + 2 * z + 1000) % 16 - 8) - 4; }

  void generate(BlockPos block, std::span<Cell, BLOCK_VOLUME> cells) override {
    nodes_of(block).for_each([&](NodePos pos) {
      // The ground never lies below -4, so the layer at -5 is an unbroken roof over the cave.
      const bool is_cave = pos.y == -6 || pos.y == -7;
      const ContentId open = pos.y <= 0 && !is_cave ? water : CONTENT_AIR;
      cells[index_in_block(pos)] = {pos.y <= height(pos.x, pos.z) && !is_cave ? stone : open};
    });
  }
  // Must agree with `generate`: in each column it names the highest node that stops full sunlight,
  // either the ground or the water's surface at 0. The index runs along x first, then z.
  SunFloor sun_floor(int block_x, int block_z) override {
    SunFloor floor;
    for (int index = 0; index < std::ssize(floor); ++index)
      floor[index] =
          std::max(0, height(block_x * BLOCK_SIDE + index % BLOCK_SIDE, block_z * BLOCK_SIDE + index / BLOCK_SIDE));
    return floor;
  }
  Vec3 find_spawn() override { return {}; }

  ContentId stone = 0, water = 0;
};

class LightOnHills : public testing::Test {
 protected:
  LightOnHills() {
    add({.name = "air", .paramtype = ParamType::light, .sunlight_propagates = true});
    hills.stone = add({.name = "stone"});
    hills.water = add({.name = "water", .paramtype = ParamType::light});
    lamps = {add({.name = "torch", .paramtype = ParamType::light, .sunlight_propagates = true, .light_source = 13}),
             add({.name = "ember", .light_source = 6})};
    blocks.start(hills);
    light.start(hills);
    // Filled in the order of `for_each`, which has to be that of `index_of`: x fastest, then y,
    // then z.
    LAND.for_each([&](NodePos pos) { land.push_back(blocks.fetch_cell(pos).id); });
  }

  ContentId add(ItemDefinition node) {
    node.type = ItemType::node;
    content.register_item(std::make_shared<ItemDefinition>(node));
    return content.node(node.name).id;
  }

  static int index_of(NodePos pos) {
    const NodePos offset = pos - LAND.min, size = LAND.max - LAND.min + NodePos{1, 1, 1};
    return (offset.z * size.y + offset.y) * size.x + offset.x;
  }
  // Reads the test's own copy of the land, so that the flood does not depend on the block store.
  const NodeTraits& traits_at(NodePos pos) { return content.traits(land[index_of(pos)]); }
  NodePos anywhere() { return SITE.at(random.between(0, static_cast<int>(SITE.volume()) - 1)); }

  // The cell is set before the light is told of the change. `exchange` updates the copy in `land`
  // and yields the old node in one step.
  void build(NodeArea area, ContentId id) {
    area.within(LAND).for_each([&](NodePos pos) {
      Block& block = *blocks.fetch_holding(pos);
      blocks.set_cell(block, index_in_block(pos), {id});
      light.on_node_changed(block, pos, {std::exchange(land[index_of(pos)], id)}, {id});
    });
  }

  /// `sources` holds the nodes that shine, by their strength.
  std::vector<int> flood(std::vector<std::vector<NodePos>> sources) {
    std::vector<int> levels(land.size());
    for (int level = LIGHT_SUN; level > 0; --level) {
      for (const NodePos pos : sources[level]) {
        // A node can be queued by several neighbours, or be outshone before its turn.
        if (levels[index_of(pos)] >= level) continue;
        levels[index_of(pos)] = level;
        // Only the neighbour has to be transparent, so a solid node that shines still lights what
        // is around it.
        for (const NodePos side : FACE_NEIGHBOURS)
          if (const NodePos next = pos + side;
              LAND.contains(next) && !levels[index_of(next)] && traits_at(next).transparent)
            sources[level - 1].push_back(next);
      }
    }
    return levels;
  }

  void expect_light_as_flooded() {
    std::vector<std::vector<NodePos>> suns(LIGHT_SUN + 1), glows(LIGHT_SUN + 1);
    LAND.for_each([&](NodePos pos) {
      if (const int level = traits_at(pos).light_source) glows[level].push_back(pos);
      if (pos.y != LAND.max.y) return;
      // Sunlight falls at full strength from the top of the land until something stops it, so each
      // node on the way is a source.
      for (; LAND.contains(pos) && traits_at(pos).sunlight_propagates; --pos.y) suns[LIGHT_SUN].push_back(pos);
    });
    // Flooded apart, because the hour dims the sun but not the lamps.
    const std::vector<int> sun = flood(std::move(suns)), lamp = flood(std::move(glows));

    for (int sample = 0; sample < 150; ++sample) {
      // 53 shares no factor with the site's 4032 nodes, so the 150 samples are all different and
      // lie scattered.
      const NodePos pos = SITE.at(sample * 53 % SITE.volume());
      const int index = index_of(pos);
      // At time 0 the sun keeps 15 percent, rounded down: level 14 becomes 2. At 0.5 it counts in
      // full.
      ASSERT_EQ(light.at(pos, 0), std::max(lamp[index], sun[index] * 15 / 100)) << pos_to_string(pos);
      ASSERT_EQ(light.at(pos, 0.5), std::max(lamp[index], sun[index])) << pos_to_string(pos);
    }
  }

  // The order matters: `blocks` refers to the two stores above it, and `light` to `blocks`.
  ContentRegistry content;
  Storage storage{Storage::IN_MEMORY};
  Hills hills;
  BlockStore blocks{content, storage};
  Light light{content, blocks};
  // The fixed seed makes each run build the same, so a failing round can be repeated.
  Random random{7};
  std::vector<ContentId> land, lamps;
};

TEST_F(LightOnHills, MatchesAFloodFromScratchThroughBuildingAndUnloading) {
  // Stone is listed twice to be picked half of the time.
  const ContentId materials[] = {CONTENT_AIR, hills.stone, hills.stone, hills.water};
  // An ASSERT in the helper leaves only the helper, so the loop itself has to stop on failure.
  for (int round = 0; round < 12 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const NodePos roof = anywhere(), shaft = anywhere(), lamp = anywhere();
    build({roof - NodePos{9, 0, 9}, roof + NodePos{9, 0, 9}}, random.pick(materials));
    // Clears a shaft two nodes wide that may pierce roofs, ground and cave, letting sunlight in.
    build({shaft.below(9), shaft + NodePos{1, 14, 0}}, CONTENT_AIR);
    build({lamp, lamp}, random.pick(lamps));
    // In rounds 3, 7 and 11 the blocks are unloaded and their light forgotten, so both must be
    // restored with all that was built.
    if (round % 4 == 3) {
      blocks.step(BlockStore::UNLOAD_SECONDS);
      light.forget(MAP_BLOCKS);
    }
    expect_light_as_flooded();
  }
}

}  // namespace
}  // namespace loam::headless
