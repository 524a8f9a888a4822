// The module `gorvane`: worn armor. It protects, may undo a hit, changes how its wearer moves, shows and wears out.
//
// Any item is armor that has one of the groups armor_head, armor_torso, armor_legs and armor_feet, whose value is its
// protection in percent. It may add armor_heal (percent), armor_use (wear for each hurt), physics_jump, physics_speed
// and physics_gravity.
#pragma once

#include <array>

#include "default/base.h"
#include "gorvane/armor_config.h"

namespace loam::gorvane {

/// The list that holds the worn pieces: the player's own, which counts, and its mirror in the detached inventory.
inline constexpr std::string_view ARMOR_LIST = "armor";
inline constexpr int ARMOR_SLOTS = 4;
inline constexpr std::string_view NO_TEXTURE = "gorvane_trans.png";

/// The detached inventory through which forms show a player's armor.
inline std::string armor_inventory_name(std::string_view player_name) { return concat(player_name, "_armor"); }

struct ArmorStats {
  /// The summed wear of the worn pieces, and their number.
  int state = 0, count = 0;
  /// Percent.
  double level = 0, heal = 0;
  double jump = 1, speed = 1, gravity = 1;
};

struct ArmorTextures {
  std::string skin = "character.png";
  std::string armor{NO_TEXTURE};
  std::string wielditem{NO_TEXTURE};
  std::string preview = "character_preview.png";
};

class Armor {
 public:
  /// In the order of the slots.
  static constexpr std::array<std::string_view, ARMOR_SLOTS> elements = {"head", "torso", "legs", "feet"};
  static constexpr std::array<std::string_view, 3> physics = {"jump", "speed", "gravity"};

  Armor(Core& core, base::Base& base);

  // A module may replace or wrap these: they are looked up at each call.
  /// Works out the effects of what the player wears, and applies them.
  std::function<void(Player&)> set_player_armor;
  std::function<void(Player&)> update_player_visuals;
  /// The wear check: when the player has been hurt since the last, wears each piece and may undo the hurt.
  std::function<void(Player&)> update_armor;
  /// Without ".png".
  std::function<std::string(std::string_view name)> get_player_skin;
  /// Shows the player's own list anew in the detached inventory.
  std::function<void(Player&)> update_inventory;

  ArmorConfig config;
  std::string default_skin = "character";

  // By player name, from each join on.
  /// At the last wear check.
  StringMap<int> player_hp;
  StringMap<ArmorTextures> textures;
  StringMap<ArmorStats> def;

 private:
  void read_config(const std::string& folder);
  void equip(Player& player);
  void step(double dtime);
  bool receive_fields(Player& player, std::string_view formname, const Fields& fields);
  void show(Player& player) const;

  void apply_worn_pieces(Player& player);
  void check_wear(Player& player);
  double wear_pieces(Player& player, const InvRef& own, const InvRef& shown);

  InvRef detached_of(const Player& player) const;
  void create_slots(Player& player);
  void mirror_slots(const Player& player) const;
  bool catch_up(Player& player) const;
  void strip_the_dead(Player& player) const;

  Core& core_;
  base::Base& base_;
  double since_wear_check_ = 0;
};

/// Whether the item has the group of that slot's element.
bool covers(const ItemDefinition& item, int slot);

void register_armor_items(Core& core);

}  // namespace loam::gorvane
