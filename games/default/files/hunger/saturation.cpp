// How saturation is kept and used up, and what it does to health.
#include <algorithm>

#include "hunger/hunger.h"
#include "support/step_time.h"

namespace loam::hunger {
namespace {

// Shared by load, save and update_hunger. Under another key, stored levels would not be found and
// players would come back at WELL_FED.
constexpr std::string_view LEVEL_ATTRIBUTE = "hunger:level";

bool has_moved(const Player& player, Vec3 before) {
  // A player attached to something does not tire. Walking controls count even when a wall keeps
  // the position unchanged.
  return !player.get_attach() && (player.get_player_control().is_walking() || player.get_pos() != before);
}

// Levels 4 to 14 do neither. Starving has no floor, unlike poison, so it can bring health down to
// 0.
void heal_or_starve(Player& player, int level) {
  const int hp = player.get_hp();
  if (level <= HUNGER_STARVE_LVL)
    player.set_hp(hp - HUNGER_STARVE);
  else if (level >= HUNGER_HEAL_LVL)
    player.set_hp(hp + HUNGER_HEAL);
}

}  // namespace

int Hunger::read(const Player& player) const {
  const PlayerHunger* state = lookup(players, player.name());
  return state ? state->lvl : load(player);
}

int Hunger::load(const Player& player) const {
  // A missing or unreadable value gives 20; a stored "45" gives 30 and "-2" gives 0.
  return std::clamp(parse_int(player.get_attribute(LEVEL_ATTRIBUTE).value_or("")).value_or(WELL_FED), 0, HUNGER_MAX);
}

void Hunger::save(Player& player) const { player.set_attribute(LEVEL_ATTRIBUTE, concat(read(player))); }

void Hunger::update_hunger(Player& player, int level) {
  level = std::clamp(level, 0, HUNGER_MAX);
  if (PlayerHunger* state = lookup(players, player.name())) state->lvl = level;
  player.set_attribute(LEVEL_ATTRIBUTE, concat(level));
  show(player, level);
}

void Hunger::show(Player& player, int level) const {
  // Saturation above 20 is a hidden reserve: 27 still shows as 20 of 20.
  core_.hud.change_bar(player, "hunger", {.number = std::min(level, WELL_FED), .max = WELL_FED});
}

void Hunger::exhaust(Object* actor, double exhaustion) {
  Player* player = as_player(actor);
  PlayerHunger* state = player ? lookup(players, player->name()) : nullptr;
  if (!state) return;
  state->exhaus += exhaustion;
  if (state->exhaus < HUNGER_EXHAUST_LVL) return;
  // The excess is dropped. Digging alone takes 54 nodes, 54 * 3 = 162, and the next count starts
  // from 0, not 2.
  state->exhaus = 0;
  update_hunger(*player, state->lvl - 1);
}

void Hunger::step(Player& player, PlayerHunger& state, double dtime) {
  // The timers stand still while the player is dead.
  if (player.get_hp() == 0) return;
  if (has_elapsed(state.since_move_tick, dtime, HUNGER_MOVE_TICK)) {
    if (has_moved(player, state.pos)) exhaust(&player, HUNGER_EXHAUST_MOVE);
    // Noted at every check, even while attached, so a long ride is not taken for movement when it
    // ends.
    state.pos = player.get_pos();
  }
  if (has_elapsed(state.since_tick, dtime, HUNGER_TICK)) update_hunger(player, state.lvl - 1);
  // Comes last, so it sees the level that the lines above may have lowered: state is the very
  // entry that update_hunger writes to.
  if (has_elapsed(state.since_health_tick, dtime, HUNGER_HEALTH_TICK)) heal_or_starve(player, state.lvl);
}

}  // namespace loam::hunger
