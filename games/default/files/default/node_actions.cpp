// The slow life of the land: lava cools, columns grow, leaves fall, grass comes and goes, moss creeps.
#include "default/contents.h"

namespace loam::base {
namespace {

// Counts the whole column, foot included, for cactus and papyrus alike.
constexpr int MAX_COLUMN_HEIGHT = 4;
constexpr int PAPYRUS_WATER_RANGE = 3;
constexpr int GRASS_MIN_LIGHT = 13;

void cool_lava(Core& core, NodePos pos, std::string_view rock) {
  core.map.set_node(pos, rock);
  core.effects.sound_play("default_cool_lava", {.pos = pos, .gain = 0.25, .max_hear_distance = 16});
}

// Counts the plant upward from `foot` and adds one node at the tip. A column of 2 stops the count
// at 2, and the node two above the foot is planted if it is air. At 4 nothing grows. The result
// tells whether a node was added.
bool grow_column(Map& map, NodePos foot, std::string_view plant) {
  int height = 0;
  while (height < MAX_COLUMN_HEIGHT && map.get_node(foot.above(height)).name() == plant) ++height;
  const NodePos tip = foot.above(height);
  return height < MAX_COLUMN_HEIGHT && map.get_node(tip).is_air() && map.set_node(tip, plant);
}

// A `param2` of 0 to 3 merely turns the cactus about its upright axis; higher values tip it over,
// and such a cactus does not grow. As sand must lie directly below, the foot of a column is the
// node that passes.
bool grow_cactus(Map& map, NodePos pos, Node cactus) {
  const bool upright = cactus.param2 < 4;
  return upright && map.get_node(pos.below()).group("sand") != 0 && grow_column(map, pos, "default:cactus");
}

bool grow_papyrus(Core& core, NodePos pos, Node) {
  const std::string& ground = core.map.get_node(pos.below()).name();
  if (ground != "default:dirt_with_grass" && ground != "default:dirt") return false;
  // The distance to water is measured from the ground node, not from the cane.
  return core.map.find_node_near(pos.below(), PAPYRUS_WATER_RANGE, core.content.node_set({"group:water"})) &&
         grow_column(core.map, pos, "default:papyrus");
}

// Light has to pass through the cover, and it must not be a liquid. Water has the light
// `paramtype` too, so without the second test grass would live under it.
bool lets_grass_live(Node cover) {
  const ItemDefinition& def = *cover.def;
  return (def.sunlight_propagates || def.paramtype == ParamType::light) && def.liquidtype == LiquidType::none;
}

// Turns the dirt itself into grass and needs no grass nearby. The light is read in the node above,
// and an unknown light counts as dark.
void spread_grass(Map& map, NodePos pos, Node, ObjectCounts) {
  const Node cover = map.get_node(pos.above());
  if (!lets_grass_live(cover) || map.get_node_light(pos.above()).value_or(0) < GRASS_MIN_LIGHT) return;
  const bool snowed_on = cover.name() == "default:snow" || cover.name() == "default:snowblock";
  map.set_node(pos, snowed_on ? "default:dirt_with_snow" : "default:dirt_with_grass");
}

// Space that is not loaded and nodes that are not registered tell nothing about the light, so the
// grass beneath them is kept.
void smother_grass(Map& map, NodePos pos, Node, ObjectCounts) {
  const Node cover = map.get_node(pos.above());
  if (!lets_grass_live(cover) && !cover.is_ignore() && cover.def->registered) map.set_node(pos, "default:dirt");
}

void register_lava_cooling(Base& base) {
  Core& core = base.core;
  // Flowing lava becomes stone, a source becomes obsidian. The actions below refer to these
  // functions in `base` and hold no copies, so replacing one later changes what its action does.
  base.cool_lava_flowing = [&core](NodePos pos) { cool_lava(core, pos, "default:stone"); };
  base.cool_lava_source = [&core](NodePos pos) { cool_lava(core, pos, "default:obsidian"); };

  const auto cool_beside_water = [&core](const char* label, const char* lava,
                                         const std::function<void(NodePos)>& cool) {
    core.register_abm({
        .label = label,
        .nodenames = {lava},
        .neighbors = {"group:water"},
        .interval = 1,
        .chance = 2,
        .catch_up = false,
        .action = [&cool](NodePos pos, Node, ObjectCounts) { cool(pos); },
    });
  };
  // With a chance of 1 in 2 each second, lava beside water cools after about 2 seconds on average.
  cool_beside_water("Flowing lava cools", "default:lava_flowing", base.cool_lava_flowing);
  cool_beside_water("Lava source cools", "default:lava_source", base.cool_lava_source);
}

void register_column_growth(Base& base) {
  // The actions call these through `base` on each run, so a replacement takes effect at once.
  base.grow_cactus = hook(grow_cactus, base.core.map);
  base.grow_papyrus = hook(grow_papyrus, base.core);

  // 1 in 20 every 50 seconds comes to about 1000 seconds for each new node.
  base.core.register_abm({
      .label = "Cactus grows",
      .nodenames = {"default:cactus"},
      .neighbors = {"group:sand"},
      .interval = 50,
      .chance = 20,
      .action = [&base](NodePos pos, Node node, ObjectCounts) { base.grow_cactus(pos, node); },
  });
  base.core.register_abm({
      .label = "Papyrus grows",
      .nodenames = {"default:papyrus"},
      .neighbors = {"default:dirt", "default:dirt_with_grass", "default:sand"},
      .interval = 50,
      .chance = 20,
      .action = [&base](NodePos pos, Node node, ObjectCounts) { base.grow_papyrus(pos, node); },
  });
}

void register_greenery(Base& base) {
  Core& core = base.core;
  // Leaves enclosed by other nodes are not picked, so a crown without its trunk thins out from the
  // outside inward.
  core.register_abm({
      .label = "Leaves decay",
      .nodenames = {"group:leafdecay"},
      .neighbors = {"air", "group:liquid"},
      .interval = 2,
      .chance = 5,
      .action = [&base](NodePos pos, Node, ObjectCounts) { base.decay_without_trunk(pos); },
  });
  // 1 in 200 every 2 seconds is about 400 seconds on average. Covered grass dies in about 40, ten
  // times as fast.
  core.register_abm({
      .label = "Grass spreads",
      .nodenames = {"default:dirt"},
      .interval = 2,
      .chance = 200,
      .catch_up = false,
      .action = hook(spread_grass, core.map),
  });
  core.register_abm({
      .label = "Covered grass dies",
      .nodenames = {"default:dirt_with_grass", "default:dirt_with_dry_grass"},
      .interval = 2,
      .chance = 20,
      .catch_up = false,
      .action = hook(smother_grass, core.map),
  });
  // About 3400 seconds on average, close to an hour, for cobble that touches water.
  core.register_abm({
      .label = "Cobble grows moss",
      .nodenames = {"default:cobble"},
      .neighbors = {"group:water"},
      .interval = 17,
      .chance = 200,
      .catch_up = false,
      .action = [&core](NodePos pos, Node, ObjectCounts) { core.map.set_node(pos, "default:mossycobble"); },
  });
}

}  // namespace

void register_node_actions(Base& base) {
  register_lava_cooling(base);
  register_column_growth(base);
  register_greenery(base);
}

}  // namespace loam::base
