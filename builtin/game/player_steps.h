// Spreads per-player work over the server steps, a batch of players at a time.
#pragma once

#include <span>

#include "builtin/common/callback_list.h"
#include "engine/api/player.h"

namespace loam {

class PlayerSteps {
 public:
  /// A name may be that of a player who has left since: look each up.
  using OnPlayerStep = void(double dtime, std::span<const std::string> names);

  PlayerSteps(Environment& environment, const Players& players);

  /// A forced function runs every step. Of the others one runs each step, in turn.
  void register_playerstep(std::function<OnPlayerStep> func, bool force = false);
  /// Gives the names of the players connected now, one a call, and then nothing.
  std::function<std::optional<std::string>()> get_player_iter() const;

  void step(double dtime);

  /// The size of a batch.
  int players_per_step;

 private:
  /// Walks a snapshot of the connected players, and takes a new one when that is used up.
  struct Cursor {
    void advance(const Players& players, int batch_size);

    Names snapshot;
    size_t next = 0;
    std::span<const std::string> batch;
  };

  const Players& players_;
  CallbackList<OnPlayerStep> forced_, batched_;
  Cursor forced_cursor_, batched_cursor_;
  size_t cycle_next_ = 0, cycle_end_ = 0;
};

}  // namespace loam
