#include "games/default/game.h"

#include "builtin/core.h"

namespace loam {

void load_game([[maybe_unused]] Core& core) {
  // The base world.

  // Dropped items. The creative module wraps the node-drop handler that `drops` installs.

  // Player systems.

  // What grows and burns.

  // Creatures.

  // What moves, and loot.

  // Last of all.
}

}  // namespace loam
