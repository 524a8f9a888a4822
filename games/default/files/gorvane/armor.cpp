/*
 * Ties worn armor to the events of the game. The constructor fills the replaceable hooks, reads
 * the settings and registers the callbacks; a join then creates the player's entries in player_hp,
 * def and textures, which the later steps rely on. From there the global step drives the wear
 * checks, and form fields that choose a skin lead to a new computation of the player's armor.
 */
#include "gorvane/armor.h"

#include "support/files.h"

namespace loam::gorvane {
namespace {
constexpr std::string_view MODEL = "gorvane_character.b3d";
}

bool covers(const ItemDefinition& item, int slot) {
  // The range is tested before elements is indexed, so slots such as -1 and 4 give false.
  return slot >= 0 && slot < ARMOR_SLOTS && item.groups.has(concat("armor_", Armor::elements[slot]));
}

Armor::Armor(Core& core, base::Base& base)
    : set_player_armor(hook(&Armor::apply_worn_pieces, *this)),
      update_player_visuals(hook(&Armor::show, *this)),
      update_armor(hook(&Armor::check_wear, *this)),
      get_player_skin([this](std::string_view) { return default_skin; }),
      update_inventory(hook(&Armor::mirror_slots, *this)),
      core_(core),
      base_(base) {
  // The world's file is read second, so its lines win over those of the module's own folder. Both
  // must come before the test of ARMOR_DROP and ARMOR_DESTROY below, which decides once whether
  // deaths are handled.
  if (const auto own_folder = core.get_modpath(core.origin())) read_config(*own_folder);
  read_config(core.server.get_worldpath());

  const ArmorTextures bare;
  base.player_register_model(
      MODEL, {.textures = {bare.skin, bare.armor, bare.wielditem}, .animations = base::character_animations()});
  register_armor_items(core);

  core.register_on_joinplayer(hook(&Armor::equip, *this));
  core.register_on_player_receive_fields(hook(&Armor::receive_fields, *this));
  core.register_globalstep(hook(&Armor::step, *this));
  if (config.ARMOR_DROP || config.ARMOR_DESTROY) core.register_on_dieplayer(hook(&Armor::strip_the_dead, *this));
}

void Armor::read_config(const std::string& folder) {
  const std::string path = concat(folder, core_.host.directory_separator(), "armor.conf");
  // A file without text counts as empty: no warnings, and the constants stay as they are.
  const FileText file = read_at_load(path);
  for (const std::string& warning : parse_armor_conf(file.text.value_or(""), config))
    core_.log(LogLevel::warning, path, ": ", warning);
}

void Armor::equip(Player& player) {
  base_.player_set_model(player, MODEL);
  create_slots(player);
  // With 0 as the last known health, the first wear check cannot take the health at joining for a
  // hurt.
  player_hp[player.name()] = 0;
  def[player.name()] = {};
  textures[player.name()] = {};
  // A delay of 2 and three times give runs after 2, 4 and 6 seconds; with 0 times there are none.
  // The player may leave in the meantime, so the calls hold a reference and look the player up
  // again.
  for (int turn = 1; turn <= config.ARMOR_INIT_TIMES; ++turn)
    core_.after(config.ARMOR_INIT_DELAY * turn, [this, ref = player.ref()] {
      if (Player* joined = ref.player()) set_player_armor(*joined);
    });
}

void Armor::step(double dtime) {
  since_wear_check_ += dtime;
  if (since_wear_check_ <= config.ARMOR_UPDATE_TIME) return;
  // Starts again from 0, so time beyond the interval is not carried over.
  since_wear_check_ = 0;
  for (Player* player : core_.players.get_connected_players()) {
    catch_up(*player);
    update_armor(*player);
  }
}

bool Armor::receive_fields(Player& player, std::string_view, const Fields& fields) {
  // Runs through after(0), outside the handling of these fields, so the skin is asked for only
  // once this call is over.
  const auto change_skin = [this, ref = player.ref()] {
    Player* wearer = ref.player();
    if (!wearer) return;
    textures[wearer->name()].skin = get_player_skin(wearer->name()) + ".png";
    set_player_armor(*wearer);
  };
  for (const auto& [field, value] : fields)
    if (contains(field, "skins_set_")) core_.after(0, change_skin);
  return false;
}

void Armor::show(Player& player) const {
  // Looks up without creating, so a player who has no entry keeps the present textures.
  if (const ArmorTextures* looks = lookup(textures, player.name()))
    base_.player_set_textures(player, {looks->skin, looks->armor, looks->wielditem});
}

}  // namespace loam::gorvane
