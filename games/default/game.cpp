/*
 * Loads the modules of the game into a core, one after another, in a fixed order. Some loads give
 * a reference to the module they made, which later loads take as an argument; there the compiler
 * keeps the order. Elsewhere a module relies on what an earlier one registered or installed, and a
 * wrong order shows only when the game is loaded or played.
 */
#include "games/default/game.h"

#include "beds/beds.h"
#include "bluestone/sparvels/sparvels.h"
#include "bluestone/sparvels_materials/materials.h"
#include "bluestone/sparvels_pistons/pistons.h"
#include "boats/boats.h"
#include "bodivex/bodivex.h"
#include "bonusbox/bonusbox.h"
#include "bucket/bucket.h"
#include "builtin/core.h"
#include "crafting/crafting.h"
#include "creative/creative.h"
#include "damage_noise/damage_noise.h"
#include "default/base.h"
#include "doors/doors.h"
#include "dropondie/dropondie.h"
#include "drops/drops.h"
#include "dungeon_loot/dungeon_loot.h"
#include "dye/dye.h"
#include "farming/farming.h"
#include "fences/fences.h"
#include "fire/fire.h"
#include "flowers/flowers.h"
#include "folidex/folidex.h"
#include "gorvane/armor.h"
#include "hunger/hunger.h"
#include "mobs_animal/animals.h"
#include "mobs_monster/monsters.h"
#include "railcart/railcart.h"
#include "rails/rails.h"
#include "recipe_groups/recipe_groups.h"
#include "sethome/sethome.h"
#include "stairs/stairs.h"
#include "wool/wool.h"

namespace loam {

// Nothing is caught here: when a module throws, the caller gets the exception and the modules
// after it are not loaded.
void load_game(Core& core) {
  // The base world.
  auto& base = core.load<base::Base>("default");
  core.load("wool", wool::load);
  core.load("bucket", bucket::load);
  core.load("fences", fences::load);
  // Copies from blocks whose names begin with "default:", and throws when one of them is not
  // registered yet, so it has to stay below the base.
  core.load("stairs", stairs::load);

  // Dropped items. The creative module wraps the node-drop handler that `drops` installs.
  core.load("drops", drops::load);
  core.load("dropondie", dropondie::load);

  // Player systems. `crafting` follows `folidex`, so that a joining survival player ends up with its form.
  auto& folidex = core.load<folidex::Folidex>("folidex", base);
  auto& armor = core.load<gorvane::Armor>("gorvane", base);
  auto& crafting = core.load<crafting::Crafting>("crafting", base, armor);
  // Stands between the two modules that it takes and `farming`, `flowers` and `fire`, which take
  // it in turn.
  auto& creative = core.load<creative::Creative>("creative", folidex, crafting);
  auto& beds = core.load<beds::Beds>("beds", base);
  core.load<sethome::Sethome>("sethome");
  // Needs both the armor and the beds, so it cannot move above either.
  core.load<bodivex::Bodivex>("bodivex", armor, beds);
  core.load<damage_noise::DamageNoise>("damage_noise");
  core.load<hunger::Hunger>("hunger");

  // What grows and burns.
  core.load<farming::Farming>("farming", creative);
  core.load<flowers::Flowers>("flowers", creative);
  core.load("dye", dye::load);
  core.load<fire::Fire>("fire", creative);

  // Creatures.
  auto& mobs = core.load<mobs::Mobs>({"mobs", "fauvex"});
  core.load("mobs_animal", mobs_animal::load, mobs);
  core.load("mobs_monster", mobs_monster::load, mobs);

  // What moves, and loot.
  auto& sparvels = core.load<sparvels::Sparvels>({"sparvels", "bluestone/sparvels"});
  core.load({"sparvels_materials", "bluestone/sparvels_materials"}, sparvels_materials::load);
  core.load({"sparvels_pistons", "bluestone/sparvels_pistons"}, sparvels_pistons::load, sparvels);
  core.load("doors", doors::load);
  core.load<boats::Boats>("boats", base);
  core.load("rails", rails::load);
  core.load<railcart::Railcart>("railcart", base);
  core.load("bonusbox", bonusbox::load);
  core.load<dungeon_loot::DungeonLoot>("dungeon_loot");

  // Last of all.
  core.load("recipe_groups", recipe_groups::load);
}

}  // namespace loam
