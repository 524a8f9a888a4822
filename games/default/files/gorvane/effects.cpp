// What worn pieces do for their wearer, and what being hurt does to them.
#include "gorvane/armor.h"

namespace loam::gorvane {
namespace {

constexpr double FULL_SET_BONUS = 1.1;
constexpr double PERCENT_PER_LEVEL_GROUP = 20;

/// "gorvane:boots_steel" is of "steel".
std::optional<std::string_view> material_of(std::string_view item_name) {
  const size_t underscore = item_name.rfind('_');
  // An underscore before the colon belongs to the module's name: "my_mod:boots" has no material.
  // Neither has a name without a colon.
  if (underscore == item_name.npos || underscore < item_name.find(':')) return {};
  return item_name.substr(underscore + 1);
}

/// The sum of the pieces that count: at most one for each element.
struct Outfit {
  void put_on(const ItemStack& stack) {
    const ItemDefinition* item = stack.definition();
    // Unknown items and stacks of more than one do not count.
    if (!item || stack.count() != 1) return;
    // exchange marks the element as covered while testing it, so a second piece for the same
    // element is passed over. A piece with the groups of two elements is added once for each, with
    // its wear and heal counted both times.
    for (int element = 0; element < ARMOR_SLOTS; ++element)
      if (covers(*item, element) && !std::exchange(covered[element], true)) add(*item, element, stack.wear());
  }

  void add(const ItemDefinition& item, int element, int wear) {
    textures.push_back(replace_all(item.name, ":", "_") + ".png");
    stats.state += wear;
    stats.count += 1;
    stats.level += item.groups.value(concat("armor_", Armor::elements[element]));
    stats.heal += item.groups.value("armor_heal");
    stats.jump += item.groups.value("physics_jump");
    stats.speed += item.groups.value("physics_speed");
    stats.gravity += item.groups.value("physics_gravity");
    // The first piece that has a material sets the one to match; later pieces are counted only if
    // they share it. The test of material keeps two missing materials from passing as equal.
    if (!material) material = material_of(item.name);
    if (material && material == material_of(item.name)) ++of_that_material;
  }

  ArmorStats stats;
  Names textures;
  std::array<bool, ARMOR_SLOTS> covered{};
  std::optional<std::string_view> material;
  int of_that_material = 0;
};

Groups armor_groups(double level) {
  if (level <= 0) return {{"fleshy", 100}};
  // A level of 45 gives fleshy 55 and level 2, as 45 / 20 is rounded down.
  return {{"fleshy", 100 - level}, {"level", std::floor(level / PERCENT_PER_LEVEL_GROUP)}};
}

}  // namespace

void Armor::apply_worn_pieces(Player& player) {
  const InvRef own = player.get_inventory();
  if (!own) return core_.log(LogLevel::error, "Failed to read player inventory");

  Outfit outfit;
  for (int slot = 0; slot < ARMOR_SLOTS; ++slot) outfit.put_on(own.get_stack(ARMOR_LIST, slot));
  ArmorStats& stats = outfit.stats;
  // Only a piece of the same material for each of the four elements earns the bonus: a level of 60
  // becomes 66, before the configured multiplier.
  if (outfit.of_that_material == ARMOR_SLOTS) stats.level *= FULL_SET_BONUS;
  stats.level *= config.ARMOR_LEVEL_MULTIPLIER;
  stats.heal *= config.ARMOR_HEAL_MULTIPLIER;

  player.set_armor_groups(armor_groups(stats.level));
  // Whoever is held in place, as in a bed, stays so.
  if (!base_.player_attached[player.name()])
    player.set_physics_override({.speed = stats.speed, .jump = stats.jump, .gravity = stats.gravity});
  // Must be stored before update_player_visuals, which reads it. The "^" lays the pieces' textures
  // over each other in the order they were added.
  textures[player.name()].armor = outfit.textures.empty() ? std::string(NO_TEXTURE) : join(outfit.textures, "^");
  def[player.name()] = stats;
  update_player_visuals(player);
}

void Armor::check_wear(Player& player) {
  const int hp = player.get_hp(), hp_before = player_hp[player.name()];
  // The dead are skipped, and player_hp keeps the value from before the death.
  if (hp == 0) return;
  // Compares only the health at two checks, so several hits in between wear the pieces once.
  if (hp < hp_before) {
    const InvRef own = player.get_inventory(), shown = detached_of(player);
    if (!own) return core_.log(LogLevel::error, "Failed to read player inventory");
    if (!shown) return core_.log(LogLevel::error, "Failed to read detached inventory");
    const double heal = wear_pieces(player, own, shown) * config.ARMOR_HEAL_MULTIPLIER;
    // A heal of 25 beats the rolls 1 to 24, and one of 0 beats none. Returning here leaves
    // player_hp at hp_before, which matches the restored health.
    if (heal > core_.random.between(1, 100)) return player.set_hp(hp_before);
  }
  player_hp[player.name()] = hp;
}

/// Gives the summed heal chance of the pieces, also of those that broke.
double Armor::wear_pieces(Player& player, const InvRef& own, const InvRef& shown) {
  int wear = 0, count = 0;
  double heal = 0;
  for (int slot = 0; slot < ARMOR_SLOTS; ++slot) {
    ItemStack piece = own.get_stack(ARMOR_LIST, slot);
    if (piece.empty()) continue;
    // Fetched before the wear is added, because a piece that breaks leaves an empty stack and its
    // description is still needed below.
    const ItemDefinition* item = piece.definition();
    if (item) {
      piece.add_wear(item->groups.rating("armor_use"));
      heal += item->groups.value("armor_heal");
    }
    // Both lists take the worn piece, to keep the mirror in step. The player's own must be written
    // before set_player_armor, which reads the pieces from there.
    own.set_stack(ARMOR_LIST, slot, piece);
    shown.set_stack(ARMOR_LIST, slot, piece);
    wear += piece.wear();
    ++count;
    if (!item || !piece.empty()) continue;

    if (!item->description.empty())
      core_.players.chat_send_player(player.name(), concat("Your ", item->description, " got destroyed!"));
    set_player_armor(player);
    update_inventory(player);
  }
  // Written after the loop, because set_player_armor replaces the whole entry when a piece breaks,
  // while later slots are still to be worn.
  def[player.name()].state = wear;
  def[player.name()].count = count;
  return heal;
}

}  // namespace loam::gorvane
