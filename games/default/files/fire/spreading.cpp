// How fire spreads, burns and goes out.
#include "builtin/game/falling.h"
#include "builtin/game/item_entity.h"
#include "fire/fire.h"

namespace loam::fire {
namespace {

bool is_fire_enabled(const Settings& settings) {
  // `enable_fire` wins when it is set; `disable_fire` counts only in its absence.
  return settings.get_bool("enable_fire").value_or(!settings.is_on("disable_fire"));
}

ParticleSpawner smoke_puff(Vec3 pos) {
  return {
      .time = 0.25,
      .minpos = pos,
      .maxpos = pos,
      .minvel = {-1, 2, -1},
      .maxvel = {1, 4, 1},
      .maxexptime = 3,
      .minsize = 2,
      .maxsize = 5,
      .texture = "tnt_smoke.png",
  };
}

}  // namespace

void Fire::register_actions() {
  // Registered before the setting is looked at, so flames of both kinds can be put out even where
  // fire is disabled.
  core_.register_abm({
      .label = "Extinguish flame",
      .nodenames = {BASIC_FLAME, "fire:permanent_flame"},
      .neighbors = {"group:puts_out_fire"},
      .interval = 3,
      .chance = 1,
      .catch_up = false,
      .action = hook(&Fire::extinguish, *this),
  });
  // With fire disabled, a sweep that removes basic flames takes the place of spreading and
  // burning. Permanent flames are left standing.
  if (!is_fire_enabled(core_.settings)) {
    core_.register_abm({
        .label = "Remove disabled fire",
        .nodenames = {BASIC_FLAME},
        .interval = 7,
        .chance = 1,
        .catch_up = false,
        .action = [this](NodePos pos, Node, ObjectCounts) { core_.map.swap_node(pos, "air"); },
    });
    return;
  }
  // One node in 12 is picked every 7 seconds, so fuel beside an igniter waits about 84 seconds on
  // average.
  core_.register_abm({
      .label = "Ignite flame",
      .nodenames = {"group:flammable"},
      .neighbors = {"group:igniter"},
      .interval = 7,
      .chance = 12,
      .catch_up = false,
      .action = hook(&Fire::ignite, *this),
  });
  core_.register_abm({
      .label = "Remove flammable nodes",
      .nodenames = {BASIC_FLAME},
      .neighbors = {"group:flammable"},
      .interval = 5,
      .chance = 18,
      .catch_up = false,
      .action = hook(&Fire::burn, *this),
  });
}

void Fire::extinguish(NodePos flame, Node, ObjectCounts) const {
  core_.map.swap_node(flame, "air");
  core_.effects.sound_play("fire_extinguish_flame", {.pos = flame, .gain = 0.25, .max_hear_distance = 16});
}

// The flame is swapped in, so it has no timer: it burns until it is put out.
void Fire::ignite(NodePos fuel, Node, ObjectCounts) const {
  // Anything that puts out fire next to the fuel protects it. Fuel with no air around it does not
  // catch either.
  if (core_.map.find_node_near(fuel, 1, puts_out_fire_)) return;
  if (const auto free = core_.map.find_node_near(fuel, 1, air_)) core_.map.swap_node(*free, BASIC_FLAME);
}

void Fire::burn(NodePos flame, Node, ObjectCounts) const {
  const auto fuel = core_.map.find_node_near(flame, 1, flammable_);
  if (!fuel) return;
  // The hook replaces the whole removal, so smoke, the swap to air and the update of neighbours
  // are then left to it.
  if (const auto* hooks = core_.map.get_node(*fuel).def->extras.find<FireHooks>(); hooks && hooks->on_burn)
    return hooks->on_burn(*fuel);
  core_.effects.add_particlespawner(smoke_puff(*fuel));
  core_.map.swap_node(*fuel, "air");
  // Must follow the swap, so that nodes which rested on the fuel find it gone and can fall.
  nodeupdate(core_, *fuel);
}

void Fire::drop_items(NodePos pos, std::string_view list) const {
  for (const ItemStack& stack : core_.map.get_inventory(pos).get_list(list))
    if (const ItemEntity* item = spawn_item(core_, pos, stack))
      item->object().set_velocity(random_toss(core_.random, 1));
}

void Fire::make_chest_flammable() {
  const auto spill = [this](NodePos pos) {
    // The items go out first, because removing the node takes its inventory along.
    drop_items(pos, "main");
    core_.map.remove_node(pos);
  };
  core_.override_item("default:chest", [&](ItemDefinition& chest) {
    // This replaces the chest's whole set of groups, so each one that should stay must be listed.
    // Only `on_burn` is set, so flint and steel still lights an ordinary flame on a chest.
    chest.groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}};
    chest.extras.set(FireHooks{.on_burn = spill});
  });
}

}  // namespace loam::fire
