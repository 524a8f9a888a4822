#include "games/default/game.h"

#include "beds/beds.h"
#include "bodivex/bodivex.h"
#include "bucket/bucket.h"
#include "builtin/core.h"
#include "crafting/crafting.h"
#include "creative/creative.h"
#include "damage_noise/damage_noise.h"
#include "default/base.h"
#include "dropondie/dropondie.h"
#include "drops/drops.h"
#include "fences/fences.h"
#include "folidex/folidex.h"
#include "gorvane/armor.h"
#include "hunger/hunger.h"
#include "recipe_groups/recipe_groups.h"
#include "sethome/sethome.h"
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

  // Player systems. `crafting` follows `folidex`, so that a joining survival player ends up with its form.
  auto& folidex = core.load<folidex::Folidex>("folidex", base);
  auto& armor = core.load<gorvane::Armor>("gorvane", base);
  auto& crafting = core.load<crafting::Crafting>("crafting", base, armor);
  [[maybe_unused]] auto& creative = core.load<creative::Creative>("creative", folidex, crafting);
  auto& beds = core.load<beds::Beds>("beds", base);
  core.load<sethome::Sethome>("sethome");
  core.load<bodivex::Bodivex>("bodivex", armor, beds);
  core.load<damage_noise::DamageNoise>("damage_noise");
  core.load<hunger::Hunger>("hunger");

  // What grows and burns.

  // Creatures.

  // What moves, and loot.

  // Last of all.
  core.load("recipe_groups", recipe_groups::load);
}

}  // namespace loam
