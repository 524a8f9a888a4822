#include "games/default/game.h"

#include "builtin/core.h"
#include "dropondie/dropondie.h"
#include "drops/drops.h"

namespace loam {

void load_game(Core& core) {
  // The base world.

  // Dropped items. The creative module wraps the node-drop handler that `drops` installs.
  core.load("drops", drops::load);
  core.load("dropondie", dropondie::load);

  // Player systems.

  // What grows and burns.

  // Creatures.

  // What moves, and loot.

  // Last of all.
}

}  // namespace loam
