// What draws a mob: food, its owner, its flight medium and its favourite nodes.
#include <algorithm>

#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr int FOLLOW_TURN_STEPS = 6;
constexpr int STAY_NEAR_TURN_STEPS = 4;
constexpr Vec3 FLOP_VELOCITY{0, -5, 0};

/// A `follow` of just "" says that nothing tempts it.
bool heeds_players(const Mob& mob) {
  // An empty list passes this test as well, but follow_holding then refuses every player, so only
  // an owned npc ordered to follow gets any further.
  const Names& food = mob.kind.follow;
  return mob.order == Order::follow || food.size() != 1 || !food.front().empty();
}

Object* find_leader(const Mob& mob) {
  if (!heeds_players(mob) || mob.state == MobState::attack || mob.state == MobState::runaway) return nullptr;
  const Vec3 here = mob.pos();
  const double range = mob.kind.view_range;
  for (Player* player : mob.core().players.get_connected_players()) {
    // Compares squares to spare a root. The first visible player in range is taken, not the
    // nearest.
    const Vec3 offset = player->get_pos() - here;
    if (vector::dot(offset, offset) < range * range && !mob.mobs().is_invisible(*player)) return player;
  }
  return nullptr;
}

bool keeps_following(const Mob& mob, Object& leader) {
  // An owned npc under the follow order goes after its owner alone, with or without food.
  // Otherwise a player has to hold something from the follow list, and a leader that is no player
  // is kept without a test.
  if (mob.type == MobType::npc && mob.order == Order::follow && mob.state != MobState::attack && !mob.owner.empty())
    return leader.get_player_name() == mob.owner;
  return !leader.is_player() || mob.follow_holding(*leader.as_player());
}

void go_after(Mob& mob, Vec3 leader, double distance) {
  mob.set_yaw(mob.yaw_toward(leader), FOLLOW_TURN_STEPS);
  // The turn has been made already, so a mob that is within reach or ordered to stand still faces
  // its leader.
  if (distance <= mob.kind.reach || mob.order == Order::stand) return mob.halt();
  mob.set_velocity(mob.walk_velocity);
  if (mob.kind.walk_chance != 0) mob.set_animation("walk");
}

/// Whether it has someone to follow.
bool follow(Mob& mob) {
  Object* leader = mob.following.get();
  if (!leader) leader = find_leader(mob);
  // Cleared before the tests, so that each refusal below leaves no leader behind and the next call
  // searches afresh.
  mob.following = {};
  if (!leader || !keeps_following(mob, *leader)) return false;

  const double distance = vector::distance(leader->get_pos(), mob.pos());
  if (distance > mob.kind.view_range) return false;
  mob.following = leader->ref();
  go_after(mob, leader->get_pos(), distance);
  return true;
}

void flop_if_stranded(Mob& mob) {
  if (!mob.attempt_flight_correction()) {
    mob.state = MobState::flop;
    mob.object().set_velocity(FLOP_VELOCITY);
    // The mob stays in the flop state until a later correction succeeds, which puts it back to
    // standing. Other states are left alone by a success.
    mob.set_animation("stand");
  } else if (mob.state == MobState::flop) {
    mob.state = MobState::stand;
  }
}

}  // namespace

bool Mob::follow_holding(const Player& player) const {
  if (kind.follow.empty() || mobs().is_invisible(player)) return false;
  return std::ranges::count(kind.follow, player.get_wielded_item().name()) > 0;
}

void Mob::follow_flop() {
  // Following comes first: a flier that has a leader is not checked for being stranded in this
  // tick.
  if (!follow(*this) && kind.fly) flop_if_stranded(*this);
}

bool Mob::do_stay_near() {
  // favoured_nodes is null exactly when the definition has no stay_near, so testing it first
  // guards the access to the chance.
  if (!kind.favoured_nodes || !core().random.one_in(kind.stay_near->chance)) return false;

  // Searches view_range to each side but only one node up and down. A range of 10 covers about 21
  // by 3 by 21 nodes.
  const Vec3 range{kind.view_range, 1, kind.view_range};
  const std::vector<NodePos> favoured =
      core().map.find_nodes_in_area(to_node(pos() - range), to_node(pos() + range), *kind.favoured_nodes);
  if (favoured.empty()) return false;

  // Picks any of the nodes found, not the nearest, so mobs of a kind spread out among them.
  set_yaw(yaw_toward(core().random.pick(favoured)), STAY_NEAR_TURN_STEPS);
  set_animation("walk");
  set_velocity(walk_velocity);
  return true;
}

}  // namespace loam::mobs
