#include "games/default/game.h"

#include "bucket/bucket.h"
#include "builtin/core.h"
#include "default/base.h"
#include "dropondie/dropondie.h"
#include "drops/drops.h"
#include "fences/fences.h"
#include "mobs_animal/animals.h"
#include "mobs_monster/monsters.h"
#include "recipe_groups/recipe_groups.h"
#include "stairs/stairs.h"
#include "wool/wool.h"

namespace loam {

void load_game(Core& core) {
  // The base world.
  core.load<base::Base>("default");
  core.load("wool", wool::load);
  core.load("bucket", bucket::load);
  core.load("fences", fences::load);
  core.load("stairs", stairs::load);

  // Dropped items. The creative module wraps the node-drop handler that `drops` installs.
  core.load("drops", drops::load);
  core.load("dropondie", dropondie::load);

  // Player systems.

  // What grows and burns.

  // Creatures.
  auto& mobs = core.load<mobs::Mobs>({"mobs", "fauvex"});
  core.load("mobs_animal", mobs_animal::load, mobs);
  core.load("mobs_monster", mobs_monster::load, mobs);

  // What moves, and loot.

  // Last of all.
  core.load("recipe_groups", recipe_groups::load);
}

}  // namespace loam
