// Stone, its ores, and the hard blocks that are made of them.
#include "builtin/game/placing.h"
#include "default/contents.h"
#include "default/item_names.h"
#include "default/sounds.h"

namespace loam::base {
namespace {

/// Registers a cube that sounds like stone. Without tiles it gets the texture of its name.
void register_hard(Core& core, std::string_view name, ItemDefinition&& node) {
  // Reads the tiles before the definition is moved away below.
  if (node.tiles.empty()) node.tiles = {own_texture(name)};
  // Replaces sounds that the caller may have put into the definition.
  node.sounds = node_sound_stone_defaults();
  core.register_node(own_item(name), std::move(node));
}

void register_stones(Core& core) {
  // Shared by stone and the stone bricks. The "stone" entry is what lets them serve in recipes
  // that ask for "group:stone", such as the furnace.
  const Groups stone = {{"cracky", 3}, {"stone", 1}, {"building", 1}, {"decorative", 1}};
  // Drops cobble, which cooks back into stone.
  register_hard(core, "stone",
                {.description = "Stone", .groups = stone, .drop = "default:cobble", .legacy_mineral = true});
  register_hard(core, "cobble", {.description = "Cobblestone", .groups = stone.with({{"stone", 2}})});
  // Has no "stone" group, so unlike plain cobble it does not fit recipes that ask for that group.
  register_hard(core, "mossycobble",
                {.description = "Mossy Cobblestone", .groups = {{"cracky", 3}, {"building", 1}, {"decorative", 1}}});
  register_hard(core, "brick", {.description = "Brick Block", .groups = {{"cracky", 3}, {"building", 1}}});
  register_hard(core, "bedrock",
                {.description = "Bedrock", .groups = {{"oddly_breakable_by_hand", 5}, {"building", 1}}});
  register_hard(core, "obsidian",
                {.description = "Obsidian",
                 .groups = {{"cracky", 4}, {"level", 2}, {"oddly_breakable_by_hand", 4}, {"building", 1}}});

  // The tiles are written out because the file names do not follow the item names: "stonebrick"
  // uses "default_stone_brick.png".
  const struct {
    const char *name, *description, *tile;
  } bricks[] = {
      {"stonebrick", "Stone Brick", "default_stone_brick.png"},
      {"stonebrickcarved", "Stone Brick Carved", "default_stonebrick_carved.png"},
      {"stonebrickcracked", "Stone Brick Cracked", "default_stonebrick_cracked.png"},
      {"stonebrickmossy", "Mossy Stone Brick", "default_stonebrick_mossy.png"},
  };
  for (const auto& [name, description, tile] : bricks)
    register_hard(core, name, {.description = description, .tiles = {tile}, .groups = stone});
}

void register_ore_nodes(Core& core) {
  // Tried from the top like the drops of glowstone, but up to two entries may hit. The last has no
  // chance to fail, so at least one dye falls; the most is nine, when the first two both hit.
  const DropTable blue_dye = {
      .max_items = 2,
      .items = {{{"dye:blue 5"}, 16}, {{"dye:blue 4"}, 12}, {{"dye:blue 3"}, 8}, {{"dye:blue 2"}, 6}, {{"dye:blue 1"}}},
  };
  const struct {
    const char *mineral, *description;
    int cracky;
    // Left out for iron and gold, which then drop as the ore itself; cooking makes ingots of them.
    Drop drop;
  } ores[] = {
      {"coal", "Coal Ore", 3, "default:coal_lump"},
      {"iron", "Iron Ore", 2},
      {"gold", "Gold Ore", 2},
      {"bluestone", "Bluestone Ore", 2, "sparvels:wire_00000000_off 5"},
      {"lapis", "Lapis Lazuli Ore", 2, blue_dye},
      {"emerald", "Emerald Ore", 2, "default:emerald"},
      {"diamond", "Diamonds in Stone", 1, "default:diamond"},
  };
  // The caret lays the mineral's picture over plain stone, so coal becomes "stone_with_coal" with
  // "default_stone.png^default_mineral_coal.png". A lower cracky value asks for a better tool,
  // which puts diamond at 1.
  for (const auto& [mineral, description, cracky, drop] : ores)
    register_hard(core, concat("stone_with_", mineral),
                  {
                      .description = description,
                      .tiles = {concat("default_stone.png^default_mineral_", mineral, ".png")},
                      .groups = {{"cracky", cracky}, {"building", 1}},
                      .drop = drop,
                  });
}

void register_sandstones(Core& core) {
  const struct {
    // The rock names the set of textures and the finish picks the one for the sides; the item's
    // name plays no part in its looks.
    const char *name, *description, *rock, *finish;
  } sandstones[] = {
      {"sandstone", "Sandstone", "sandstone", "normal"},
      {"sandstonesmooth", "Sandstone Smooth", "sandstone", "smooth"},
      {"redsandstone", "Red SandStone", "redsandstone", "normal"},
      {"redsandstonesmooth", "Red SandStone Smooth", "redsandstone", "smooth"},
      {"redsandstonecarved", "Red SandStone Carved", "redsandstone", "carved"},
  };
  for (const auto& sandstone : sandstones) {
    // For "redsandstonecarved" this asks for "redsandstone_top", "redsandstone_bottom" and
    // "redsandstone_carved", so the three red kinds share their top and bottom.
    const auto face = [&](const char* which) { return own_texture(concat(sandstone.rock, '_', which)); };
    register_hard(core, sandstone.name,
                  {
                      .description = sandstone.description,
                      .tiles = {face("top"), face("bottom"), face(sandstone.finish)},
                      .groups = {{"crumbly", 2}, {"cracky", 2}, {"building", 1}},
                  });
  }
}

void register_quartz(Core& core) {
  // Gives no tiles, so register_hard supplies the texture. It is in the "stone" group, so recipes
  // for any stone take the ore as well.
  register_hard(core, "quartz_ore",
                {
                    .description = "Quartz Ore",
                    .groups = {{"cracky", 3}, {"stone", 1}, {"building", 1}},
                    .drop = "default:quartz_crystal",
                });

  const Groups quartz = {{"snappy", 1}, {"bendy", 2}, {"cracky", 1}, {"level", 2}, {"building", 1}};
  register_hard(
      core, "quartz_block",
      {
          .description = "Quartz Block",
          .tiles = {"default_quartz_block_top.png", "default_quartz_block_bottom.png", "default_quartz_block_side.png"},
          .groups = quartz,
      });
  register_hard(core, "quartz_chiseled",
                {
                    .description = "Chiseled Quartz",
                    .tiles = {"default_quartz_chiseled_top.png", "default_quartz_chiseled_top.png",
                              "default_quartz_chiseled_side.png"},
                    .groups = quartz,
                });
  // Both facedir and rotate_node are needed: the hook chooses a direction from how the player
  // places the pillar, and param2 stores it as facedir.
  register_hard(
      core, "quartz_pillar",
      {
          .description = "Quartz Pillar",
          .tiles = {"default_quartz_pillar_top.png", "default_quartz_pillar_top.png", "default_quartz_pillar_side.png"},
          .paramtype2 = ParamType2::facedir,
          .groups = quartz,
          .on_place = hook(rotate_node, core),
      });
}

void register_metal_and_gem_blocks(Core& core) {
  const struct {
    const char *material, *description;
    // What a block has beyond the two groups added to each below. Left out it is empty, so gold
    // has just cracky and building, while steel adds level 2 and diamond level 3.
    Groups more_groups;
  } blocks[] = {
      {"steel", "Steel Block", {{"level", 2}}},
      {"gold", "Gold Block"},
      {"diamond", "Diamond Block", {{"level", 3}}},
      {"lapis", "Lapis Lazul Block"},
      {"emerald", "Emerald Block"},
  };
  // Item and texture are spelled differently: "steel" gives the item "steelblock" but the texture
  // of "steel_block". That is why the tile is set here and not left to register_hard.
  for (const auto& [material, description, more_groups] : blocks)
    register_hard(core, concat(material, "block"),
                  {
                      .description = description,
                      .tiles = {own_texture(concat(material, "_block"))},
                      .groups = more_groups.with({{"cracky", 1}, {"building", 1}}),
                  });
}

}  // namespace

// The entry point for the stone family. The recipes refer to these nodes by name, so renaming one
// here means changing its recipes too.
void register_stone_nodes(Core& core) {
  register_stones(core);
  register_ore_nodes(core);
  register_sandstones(core);
  register_quartz(core);
  register_metal_and_gem_blocks(core);
}

}  // namespace loam::base
