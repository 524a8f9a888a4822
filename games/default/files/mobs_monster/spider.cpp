// The spider, which hunts by night, and its cobweb.
#include "default/sounds.h"
#include "mobs_monster/monsters.h"

namespace loam::mobs_monster {
namespace {

constexpr char STRING[] = "farming:string";

/// A thick liquid that never flows, which is how it slows whatever walks in.
void register_cobweb(Core& core) {
  // Both liquid alternatives name the cobweb itself, so there is no flowing form for it to turn
  // into, and range 0 keeps it to its own node. Not being walkable lets a body in; the viscosity
  // then drags on it, and disable_jump keeps it from hopping out. The colon before the name lets
  // this mod register under the prefix "mobs".
  core.register_node(":mobs:cobweb", {
                                         .description = "Cobweb",
                                         .drawtype = DrawType::plantlike,
                                         .tiles = {"mobs_cobweb.png"},
                                         .inventory_image = "mobs_cobweb.png",
                                         .visual_scale = 1.2,
                                         .paramtype = ParamType::light,
                                         .sunlight_propagates = true,
                                         .walkable = false,
                                         .liquidtype = LiquidType::source,
                                         .liquid_alternative_flowing = "mobs:cobweb",
                                         .liquid_alternative_source = "mobs:cobweb",
                                         .liquid_viscosity = 11,
                                         .liquid_renewable = false,
                                         .liquid_range = 0,
                                         .groups = {{"snappy", 1}, {"disable_jump", 1}},
                                         .sounds = base::node_sound_leaves_defaults(),
                                     });
  // Five strings, in the corners and the middle, make one web.
  core.register_craft(
      Shaped{.output = "mobs:cobweb", .recipe = {{STRING, "", STRING}, {"", STRING, ""}, {STRING, "", STRING}}});
}

}  // namespace

MobDefinition spider() {
  // The small spider copies all of this and overrides a part, so a change here to docile_by_day or
  // to the water damage reaches it as well. A spider does not float, so it sinks in water, where
  // each dose of damage takes 5 from a health of 15 to 20: three or four doses kill it.
  return {
      .type = MobType::monster,
      .attack_type = AttackType::dogfight,
      .group_attack = true,
      .docile_by_day = true,
      .visual = Visual::mesh,
      .mesh = "mobs_spider.b3d",
      .textures = {{"mobs_spider.png"}},
      .collisionbox = {-0.7, -0.01, -0.7, 0.7, 0.6, 0.7},
      .animation = {.clips = {{"stand", 0, 0}, {"walk", 1, 21}, {"run", 1, 21}, {"punch", 25, 45}}},
      .sounds = {.random = "mobs_spider", .attack = "mobs_spider"},
      .run_velocity = 3,
      .view_range = 15,
      .reach = 2,
      .floats = false,
      .hp_min = 15,
      .hp_max = 20,
      .damage = 2,
      .water_damage = 5,
      .lava_damage = 5,
      .drops = {{STRING, 1, 1, 2}},
  };
}

void register_spider(Mobs& mobs) {
  const std::string name = "mobs_monster:spider";
  mobs.register_mob(name, spider());
  // Light up to 12 will do, where the undead stop at 10.
  spawn_in_gloom(mobs, name, 12, 10000);
  mobs.register_egg(name, {.description = "Spider", .background = "mobs_cobweb.png", .addegg = true});
  mobs.alias_mob("mobs:spider", name);

  register_cobweb(mobs.core);
}

}  // namespace loam::mobs_monster
