/*
 * Turns the nodes at a player's feet and head into breath gained or lost and into damage, timed by
 * counting steps. One gate at the shortest period, half a second of steps, lets a call through,
 * and the longer periods are tested behind it, so they have to stay multiples of it.
 */
#include "engine/headless/players/hazards.h"

#include <algorithm>

#include "engine/api/item_definition.h"
#include "engine/headless/objects/punch_damage.h"
#include "engine/headless/world_clock.h"

namespace loam::headless {
namespace {

constexpr double FEET_HEIGHT = 0.1;
constexpr double HEAD_HEIGHT = 1.4;
constexpr int STEPS_PER_BREATH_GAINED = STEPS_PER_SECOND / 2;
constexpr int STEPS_PER_BREATH_LOST = 2 * STEPS_PER_SECOND;

void hurt(Player& player, int damage, HpChangeReason reason) {
  if (damage > 0) player.set_hp(player.get_hp() - damage, reason);
}

void breathe(Player& player, Node at_head, std::int64_t step) {
  // In a place that is not loaded, breath neither rises nor falls.
  if (at_head.is_ignore()) return;
  if (at_head.def->drowning <= 0) return player.set_breath(player.get_breath() + 1);
  if (step % STEPS_PER_BREATH_LOST != 0) return;
  // Breath is spent first. Only once it is already 0 does a losing step cost health instead.
  if (player.get_breath() > 0) return player.set_breath(player.get_breath() - 1);
  hurt(player, at_head.def->drowning, HpChangeReason::drown);
}

}  // namespace

void suffer_hazards(const Map& map, Player& player, std::int64_t step) {
  if (step % STEPS_PER_BREATH_GAINED != 0 || player.get_hp() == 0 || is_immortal(player.get_armor_groups())) return;
  const Node at_feet = map.get_node(to_node(player.get_pos().raised(FEET_HEIGHT)));
  const Node at_head = map.get_node(to_node(player.get_pos().raised(HEAD_HEIGHT)));
  breathe(player, at_head, step);
  // The worse of the two nodes counts, not their sum: 4 at the feet and 2 at the head cost 4.
  if (step % STEPS_PER_SECOND == 0)
    hurt(player, std::max(at_feet.def->damage_per_second, at_head.def->damage_per_second), HpChangeReason::node_damage);
}

}  // namespace loam::headless
