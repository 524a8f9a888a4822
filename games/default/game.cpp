#include "games/default/game.h"

#include "bucket/bucket.h"
#include "builtin/core.h"
#include "creative/creative.h"
#include "default/base.h"
#include "dropondie/dropondie.h"
#include "drops/drops.h"
#include "fences/fences.h"
#include "folidex/folidex.h"
#include "recipe_groups/recipe_groups.h"
#include "stairs/stairs.h"
#include "wool/wool.h"

namespace loam {

void load_game(Core& core) {
  // The base world.
  auto& base = core.load<base::Base>("default");
  core.load("wool", wool::load);
  core.load("bucket", bucket::load);
  core.load("fences", fences::load);
  core.load("stairs", stairs::load);

  // Dropped items. The creative module wraps the node-drop handler that `drops` installs.
  core.load("drops", drops::load);
  core.load("dropondie", dropondie::load);

  // Player systems.
  auto& folidex = core.load<folidex::Folidex>("folidex", base);
  [[maybe_unused]] auto& creative = core.load<creative::Creative>("creative", folidex);

  // What grows and burns.

  // Creatures.

  // What moves, and loot.

  // Last of all.
  core.load("recipe_groups", recipe_groups::load);
}

}  // namespace loam
