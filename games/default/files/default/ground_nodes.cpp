// Loose ground: dirt and its covers, gravel, sand and clay.
#include "default/contents.h"
#include "default/sounds.h"

namespace loam::base {
namespace {

// The name and gain replace the footstep alone; digging and placing keep the dirt defaults.
NodeSounds dirt_with_footstep(const char* name, double gain) {
  return node_sound_dirt_defaults({.footstep = Sound{name, gain}});
}

void register_dirt(Core& core) {
  // Shared by plain dirt and its covers, except the one with footsteps, which writes out its own
  // list.
  const Groups soil = {{"crumbly", 3}, {"soil", 1}, {"building", 1}};
  core.register_node("default:dirt", {
                                         .description = "Dirt",
                                         .tiles = {"default_dirt.png"},
                                         .groups = soil,
                                         .sounds = node_sound_dirt_defaults(),
                                     });
  // The three tiles are the top, the bottom and the sides, the engine repeating the last one for
  // the remaining faces. Digging loses the cover, because the drop is plain dirt.
  core.register_node("default:dirt_with_grass",
                     {
                         .description = "Dirt with Grass",
                         .tiles = {"default_grass.png", "default_dirt.png", "default_grass_side.png"},
                         .groups = soil,
                         .drop = "default:dirt",
                         .sounds = dirt_with_footstep("default_grass_footstep", 0.4),
                     });
  // If something opaque covers this node, smother_grass turns it into plain dirt. spread_grass
  // then makes that dirt into ordinary or snowy grass, so a dry cover does not come back as dry.
  core.register_node("default:dirt_with_dry_grass",
                     {
                         .description = "Dirt with Dry Grass",
                         .tiles = {"default_dry_grass.png", "default_dirt.png", "default_dry_grass_side.png"},
                         .groups = soil,
                         .drop = "default:dirt",
                         .sounds = dirt_with_footstep("default_grass_footstep", 0.6),
                     });
  // It leaves out `building` and is hidden from the creative inventory. The `^` in the last tile
  // lays the grass side over the dirt image.
  core.register_node("default:dirt_with_grass_footsteps",
                     {
                         .description = "Dirt with Grass and Footsteps",
                         .tiles = {"default_grass.png", "default_dirt.png", "default_dirt.png^default_grass_side.png"},
                         .groups = {{"crumbly", 3}, {"not_in_creative_inventory", 1}, {"soil", 1}},
                         .drop = "default:dirt",
                         .sounds = dirt_with_footstep("default_grass_footstep", 0.4),
                     });
  // The side image is marked as not repeating vertically, so the engine must not stretch it as one
  // pattern over stacked nodes.
  core.register_node("default:dirt_with_snow",
                     {
                         .description = "Dirt with Snow",
                         .tiles = {"default_snow.png", "default_dirt.png",
                                   Tile("default_snow_side.png", {.tileable_vertical = false})},
                         .groups = soil,
                         .drop = "default:dirt",
                         .sounds = dirt_with_footstep("default_snow_footstep", 0.4),
                     });
}

// Gravel and both sands are in `falling_node`, so they drop when their support goes. Clay is not,
// and stays where it is.
void register_sediments(Core& core) {
  // The entries are tried in order and the drop stops at one item. Flint comes up once in 7 digs;
  // in the other 6 the entry without a rarity gives the gravel itself. With the gravel first,
  // flint would never drop.
  core.register_node("default:gravel",
                     {
                         .description = "Gravel",
                         .tiles = {"default_gravel.png"},
                         .groups = {{"crumbly", 2}, {"falling_node", 1}, {"building", 1}},
                         .drop = DropTable{.max_items = 1, .items = {{{"default:flint"}, 7}, {{"default:gravel"}}}},
                         .sounds = dirt_with_footstep("default_gravel_footstep", 0.45),
                     });
  core.register_node("default:sand", {
                                         .description = "Sand",
                                         .tiles = {"default_sand.png"},
                                         .groups = {{"crumbly", 3}, {"falling_node", 1}, {"sand", 1}, {"building", 1}},
                                         .sounds = node_sound_sand_defaults(),
                                     });
  // Red sand has a group of its own instead of `sand`. What asks for `group:sand`, such as the
  // growth of cactus, does not count it.
  core.register_node("default:redsand",
                     {
                         .description = "Red Sand",
                         .tiles = {"default_red_sand.png"},
                         .groups = {{"crumbly", 3}, {"falling_node", 1}, {"redsand", 1}, {"building", 1}},
                         .sounds = node_sound_sand_defaults(),
                     });
  // The drop is an item string with a count, so one clay node yields four lumps and not itself.
  core.register_node("default:clay", {
                                         .description = "Clay",
                                         .tiles = {"default_clay.png"},
                                         .groups = {{"crumbly", 3}, {"building", 1}},
                                         .drop = "default:clay_lump 4",
                                         .sounds = node_sound_dirt_defaults({.footstep = Sound{""}}),
                                     });
}

}  // namespace

void register_ground_nodes(Core& core) {
  register_dirt(core);
  register_sediments(core);
}

}  // namespace loam::base
