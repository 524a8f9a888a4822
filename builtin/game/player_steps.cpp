/*
 * Spreads per-player work over the steps by handing callbacks a batch of player names at a time.
 * Forced callbacks run at each step, with batches from a cursor of their own. The others share a
 * second cursor and take turns, one a step, and its batch moves on only after a full cycle of
 * them.
 */
#include "builtin/game/player_steps.h"

#include <algorithm>

namespace loam {
namespace {

constexpr int DEFAULT_PLAYERS_PER_STEP = 20;

/// Writes over the texts that are there, so that a step allocates nothing.
void list_connected(const Players& players, Names& names) {
  const PlayerList connected = players.get_connected_players();
  names.resize(connected.size());
  for (size_t index = 0; index < names.size(); ++index) names[index] = connected[index]->name();
}

}  // namespace

PlayerSteps::PlayerSteps(Environment& environment, const Players& players)
    : players_per_step(
          to_int(environment.settings.get_number("players_per_globalstep").value_or(DEFAULT_PLAYERS_PER_STEP))),
      players_(players),
      forced_(environment, "register_playerstep"),
      batched_(environment, "register_playerstep") {}

void PlayerSteps::register_playerstep(std::function<OnPlayerStep> func, bool force) {
  (force ? forced_ : batched_).add(std::move(func));
}

std::function<std::optional<std::string>()> PlayerSteps::get_player_iter() const {
  Names names;
  list_connected(players_, names);
  return
      [names, next = size_t{0}]() mutable { return next < names.size() ? std::optional(names[next++]) : std::nullopt; };
}

void PlayerSteps::Cursor::advance(const Players& players, int batch_size) {
  // Names are listed once a round: 45 players at a size of 20 make batches of 20, 20 and 5.
  // Someone who leaves stays listed until the round ends, so callbacks must expect names of absent
  // players.
  if (next == snapshot.size()) {
    list_connected(players, snapshot);
    next = 0;
  }
  // At least 1: a size of 0 would never advance, and a negative one would become huge as a size_t.
  batch = std::span(snapshot).subspan(next, std::min<size_t>(std::max(1, batch_size), snapshot.size() - next));
  next += batch.size();
}

void PlayerSteps::step(double dtime) {
  if (!forced_.empty()) {
    forced_cursor_.advance(players_, players_per_step);
    forced_.run(dtime, forced_cursor_.batch);
  }
  if (batched_.empty()) return;
  if (cycle_next_ == cycle_end_) {
    batched_cursor_.advance(players_, players_per_step);
    cycle_next_ = 0;
    // Fixed for the whole cycle, so a callback added meanwhile waits for the next one.
    cycle_end_ = batched_.size();
  }
  batched_.call(cycle_next_++, dtime, batched_cursor_.batch);
}

}  // namespace loam
