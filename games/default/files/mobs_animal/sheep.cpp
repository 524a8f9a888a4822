// Sheep in fifteen colours. Their owner can shear and dye them, and the wool grows back as they eat.
#include <algorithm>

#include "builtin/game/item_entity.h"
#include "engine/api/item_name.h"
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

// A tool's wear runs to 65535, so 100 shearings add up to 65000 and the 101st breaks the shears.
constexpr int SHEARS_WEAR = 650;

// The key is part of the mob's name, its textures, and the wool and dye items, so it must match
// the spelling of all of them.
struct Colour {
  std::string_view key, display_name;
  /// Given for the colours that spawn by themselves.
  std::optional<int> spawn_min_light;
};

// An entry without a light has an empty optional, and no spawn rule is made for it. Dark grey's 0
// is a value all the same, so it does spawn. The array lasts as long as the program, so the click
// hooks can go on using its entries.
constexpr Colour COLOURS[] = {
    {"black", "Black", 5},
    {"blue", "Blue"},
    {"brown", "Brown", 5},
    {"cyan", "Cyan"},
    {"dark_green", "Dark Green"},
    {"dark_grey", "Dark Grey", 0},
    {"green", "Green"},
    {"grey", "Grey", 5},
    {"magenta", "Magenta"},
    {"orange", "Orange"},
    {"pink", "Pink"},
    {"red", "Red"},
    {"violet", "Violet"},
    {"white", "White", 5},
    {"yellow", "Yellow"},
};

// Shearing and dyeing both ask this, so a shorn sheep cannot be dyed until its wool is back.
bool has_wool_for(const Mob& sheep, const Player& player) {
  return !sheep.gotten && !sheep.child && sheep.owner == player.name();
}

void shear(Mob& sheep, const Colour& colour, Player& shearer) {
  Core& core = sheep.core();
  // Without the wool mod there is no item to give, so the sheep keeps its coat and the shears take
  // no wear.
  if (!has_wool_for(sheep, shearer) || !core.get_modpath("wool")) return;
  sheep.gotten = true;
  // Has to follow the change of the flag, which decides between the woolly and the shaven look.
  sheep.update_looks();

  const ItemStack wool = core.stack(concat("wool:", colour.key, ' ', core.random.between(1, 3)));
  const NodePos toss{core.random.between(-1, 1), 5, core.random.between(-1, 1)};
  spawn_item(core, sheep.pos(), wool, toss);

  ItemStack shears = shearer.get_wielded_item();
  shears.add_wear(SHEARS_WEAR);
  shearer.set_wielded_item(std::move(shears));
}

/// A fresh sheep takes the place of the old one.
void dye(Mob& sheep, std::string_view dye_name, Player& dyer) {
  const std::string_view key = without_prefix(dye_name);
  // The dye "dye:red" has been cut to "red" by now. A dye whose key is not in COLOURS has no kind
  // of sheep to make, so it is left unused.
  if (!has_wool_for(sheep, dyer) || !sheep.tamed || std::ranges::count(COLOURS, key, &Colour::key) == 0) return;

  // The new sheep comes before the old one goes. If it cannot be added, the old one stays and the
  // dye is kept. Owner and tameness are then set by hand, as the new sheep knows nothing of the
  // old.
  Mob* dyed = sheep.mobs().add_mob(sheep.pos(), concat("mobs_animal:sheep_", key));
  if (!dyed) return;
  dyed->owner = dyer.name();
  dyed->tamed = true;
  sheep.object().remove();
  sheep.mobs().use_up_wielded(dyer);
}

void click_sheep(const Colour& colour, Mob& sheep, Player& clicker) {
  if (feed_ruminant(sheep, clicker)) return;
  // Copied into a string, since the stack that it comes from is a temporary, gone after this line.
  const std::string item = clicker.get_wielded_item().name();
  if (item == "mobs:shears") return shear(sheep, colour, clicker);
  if (contains(item, "dye:")) return dye(sheep, item, clicker);
  if (!sheep.mobs().protect(sheep, clicker)) sheep.mobs().capture_mob(sheep, clicker, owner_only(0, 5, 60));
}

MobDefinition sheep(const Colour& colour) {
  // The box starts at -1, so the feet are a node below the position. That is why grass is eaten at
  // -1 and turf at -2, each one lower than for the cow.
  return {
      .type = MobType::animal,
      .passive = true,
      .runaway = true,
      .visual = Visual::mesh,
      .mesh = "mobs_sheep.b3d",
      .textures = {{concat("mobs_sheep_", colour.key, ".png")}},
      .gotten_texture = {"mobs_sheep_shaved.png"},
      .gotten_mesh = "mobs_sheep_shaved.b3d",
      .collisionbox = {-0.4, -1, -0.4, 0.4, 0.3, 0.4},
      .animation = {.clips = {{"stand", 0, 80}, {"walk", 81, 100}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_sheep", .damage = "mobs_sheep_angry"},
      .stepheight = 0.6,
      .jump_height = 6,
      .view_range = 8,
      .fear_height = 3,
      .pushable = true,
      .hp_min = 6,
      .hp_max = 10,
      .lava_damage = 5,
      .drops = {{"mobs:meat_raw", 1, 1}, {"mobs:meat_raw", 2, 1}, {concat("wool:", colour.key), 1, 1}},
      .follow = {"farming:wheat", "default:grass"},
      .replace_rate = 10,
      .replace_what = Meals{{"group:grass", "air", -1}, {"default:dirt_with_grass", "default:dirt", -2}},
      .on_rightclick = hook(click_sheep, colour),
      .on_replace = ruminate,
  };
}

}  // namespace

void register_sheep(Mobs& mobs) {
  for (const Colour& colour : COLOURS) {
    const std::string name = concat("sheep_", colour.key);
    const EggDefinition egg{
        .description = concat(colour.display_name, " Sheep"),
        .background = concat("wool_", colour.key, ".png"),
        .addegg = true,
    };
    register_animal(mobs, name, egg, sheep(colour));
    if (colour.spawn_min_light) spawn_by_day(mobs, name, *colour.spawn_min_light, 20000);
  }
  mobs.alias_mob("mobs:sheep", "mobs_animal:sheep_white");
}

}  // namespace loam::mobs_animal
