/*
 * Samples the nodes at three heights of each connected player and applies their effects. Each pass
 * records the names in the public players map, runs the ground's own callback, then sets the pace
 * and deals damage. Players in bed keep their physics but are not spared the damage.
 */
#include "bodivex/bodivex.h"

#include "support/step_time.h"

namespace loam::bodivex {
namespace {

constexpr double PASS_INTERVAL = 1;
// Offsets from the player's position. On a node centred at y 0 the player stands at 0.5, so these
// give 0.4, 0.7 and 1.9, which lie in nodes 0, 1 and 2.
constexpr double STAND_HEIGHT = -0.1, FEET_HEIGHT = 0.2, HEAD_HEIGHT = 1.4;
constexpr double SPEED_CHANGE = 0.4;
constexpr double CACTUS_REACH = 1.1;
constexpr int DAMAGE = 2;

/// Nodes that drown or burn do their own harm.
bool suffocates(const ItemDefinition& node) {
  // Only full, solid cubes count, and a node can opt out with the group disable_suffocation at 1.
  return node.walkable && node.drowning == 0 && node.damage_per_second <= 0 && node.drawtype == DrawType::normal &&
         node.groups.value("disable_suffocation") != 1;
}

void hurt(const Core& core, Object& object) {
  // Without damage a player sees no health bar and cannot heal.
  if (object.is_player() && !core.settings.is_on("enable_damage")) return;
  // The dead are not hurt again, and removed objects are not touched.
  if (!object.is_removed() && object.get_hp() > 0) object.set_hp(object.get_hp() - DAMAGE);
}

}  // namespace

Bodivex::Bodivex(Core& core, const gorvane::Armor& armor, const beds::Beds& beds)
    : core_(core),
      armor_(armor),
      beds_(beds),
      air_(core.content.node("air")),
      ice_(core.content.node_set({"default:ice"})),
      snow_(core.content.node_set(Names{"default:snow", "default:snowblock"})),
      cactus_(core.content.node_set({"default:cactus"})) {
  // The callbacks hold this object, so it must outlive them and not move.
  core.register_globalstep(hook(&Bodivex::step, *this));
  core.register_on_joinplayer([this](Player& player) { players[player.name()] = {}; });
  core.register_on_leaveplayer([this](Player& player) { players.erase(player.name()); });
}

void Bodivex::step(double dtime) {
  if (!has_elapsed(since_pass_, dtime, PASS_INTERVAL)) return;
  for (Player* player : core_.players.get_connected_players()) affect(*player);
}

// Unloaded and unregistered nodes count as air, so the callers can use the definition without a
// check and such places do no harm.
Node Bodivex::node_at(Vec3 pos) const {
  const auto node = core_.map.get_node_or_nil(to_node(pos));
  return node && node->def->registered ? *node : air_;
}

void Bodivex::affect(Player& player) {
  const Vec3 pos = player.get_pos(), ground = pos.raised(STAND_HEIGHT);
  Surroundings& around = players[player.name()];
  const Node stand = node_at(ground);
  around.nod_stand = stand.name();
  // Runs before the pace is set, so for players out of bed set_pace has the last word on the
  // physics.
  if (const auto* walked = stand.def->extras.find<WalkOver>(); walked && walked->on_walk_over)
    core_.blame.run_as(stand.def->mod_origin, walked->on_walk_over, ground, *stand.def, player);

  const Node head = node_at(pos.raised(HEAD_HEIGHT)), feet = node_at(pos.raised(FEET_HEIGHT));
  around.nod_head = head.name();
  around.nod_feet = feet.name();

  // A sleeper is held still until getting up.
  if (!beds_.player.contains(player.name())) set_pace(player, stand, feet);
  if (suffocates(*head.def) && !core_.accounts.check_player_privs(player.name(), "noclip")) hurt(core_, player);
  prick_around(pos);
}

// Worn armor stats replace the override before the ground's change is added, so with them the
// change starts afresh each pass. Jump and gravity depend on the armor, not on the ground.
void Bodivex::set_pace(Player& player, Node stand, Node feet) const {
  PhysicsOverride physics = player.get_physics_override();
  if (const gorvane::ArmorStats* worn = lookup(armor_.def, player.name()))
    physics = {.speed = worn->speed, .jump = worn->jump, .gravity = worn->gravity};

  const bool is_sped = ice_.contains(stand), is_slowed = snow_.contains(stand) || feet.def->groups.has("water");
  // The flags subtract as 1 or 0: speed 1 becomes 1.4 on ice and 0.6 on snow, while ice under feet
  // in water cancels out. Snow and water together slow only once.
  physics.speed += SPEED_CHANGE * (is_sped - is_slowed);
  player.set_physics_override(physics);
}

// Looks for one cactus within a node of the player, then hurts every object within reach of that
// cactus, not just the player. The reach is measured from the cactus's centre.
void Bodivex::prick_around(Vec3 pos) const {
  const auto cactus = core_.map.find_node_near(to_node(pos), 1, cactus_);
  if (!cactus) return;
  for (Object* object : core_.objects.get_objects_inside_radius(*cactus, CACTUS_REACH)) hurt(core_, *object);
}

}  // namespace loam::bodivex
