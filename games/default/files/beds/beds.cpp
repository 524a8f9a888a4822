#include "beds/beds.h"

#include <algorithm>

namespace loam::beds {
namespace {

constexpr double NIGHT_ENDS = 0.2, NIGHT_BEGINS = 0.805, MORNING = 0.23;
/// Seconds from the last player's lying down to the morning.
constexpr double FALLING_ASLEEP = 2;
constexpr std::string_view FORM_NAME = "beds_form";

void register_plain_bed(Core& core, BedApi& api) {
  constexpr Box MATTRESS = {-0.5, -0.5, -0.5, 0.5, 0.06, 0.5};
  const std::vector<Tile> bottom = {
      "beds_bed_top_bottom.png^[transformR90",   "default_wood.png",     "beds_bed_side_bottom_r.png",
      "beds_bed_side_bottom_r.png^[transformfx", "beds_transparent.png", "beds_bed_side_bottom.png",
  };
  const std::vector<Tile> top = {
      "beds_bed_top_top.png^[transformR90",   "default_wood.png",      "beds_bed_side_top_r.png",
      "beds_bed_side_top_r.png^[transformfx", "beds_bed_side_top.png", "beds_transparent.png",
  };
  api.register_bed("beds:bed", {
                                   .description = "Bed",
                                   .inventory_image = "beds_bed.png",
                                   .wield_image = "beds_bed.png",
                                   .tiles = {bottom, top},
                                   .nodebox = {MATTRESS, MATTRESS},
                                   .selectionbox = {-0.5, -0.5, -0.5, 0.5, 0.06, 1.5},
                                   .recipe = {Names(3, "group:wool"), Names(3, "group:wood")},
                               });
  core.register_alias("beds:bed_bottom_red", "beds:bed_bottom");
  core.register_alias("beds:bed_top_red", "beds:bed_top");
  core.register_craft(Fuel{"beds:fancy_bed_bottom", 13});
  core.register_craft(Fuel{"beds:bed_bottom", 12});
}

/// A sleeper looks toward the foot of the bed.
double look_along(Node bed) {
  switch (bed.param2) {
    case 0: return PI;
    case 1: return PI / 2;
    case 3: return -PI / 2;
    default: return 0;
  }
}

void show_wielded_item(Player& player, bool shown) {
  HudFlags flags = player.hud_get_flags();
  flags.wielditem = shown;
  player.hud_set_flags(flags);
}

}  // namespace

Beds::Beds(Core& core, base::Base& base)
    : BedApi(core),
      base_(base),
      is_singleplayer_(core.server.is_singleplayer()),
      saves_with_world_(core.server.raises_on_save()) {
  register_plain_bed(core, *this);
  on_rightclick = hook(&Beds::use_bed, *this);

  if (core.settings.get_bool("enable_bed_respawn").value_or(true))
    core.register_on_respawnplayer(hook(&Beds::respawn, *this));
  core.register_on_leaveplayer(hook(&Beds::leave, *this));
  core.register_on_player_receive_fields(hook(&Beds::receive_fields, *this));
  // Or else the player would respawn unable to move.
  core.register_on_dieplayer([this](Player& dead) {
    if (player.contains(dead.name())) stand_up(dead);
  });
  read_spawns();
  core.register_on_save(hook(&Beds::save_with_world, *this));
}

void Beds::use_bed(NodePos bed, Player& user) {
  const bool is_in_bed = player.contains(user.name());
  if (const double time = core_.server.get_timeofday(); time > NIGHT_ENDS && time < NIGHT_BEGINS) {
    if (is_in_bed) stand_up(user);
    return core_.players.chat_send_player(user.name(), "You can only sleep at night.");
  }

  if (is_in_bed) {
    stand_up(user);
  } else {
    lie_down(user, bed);
    set_spawns();
  }
  if (!is_singleplayer_) show_forms(false);
  if (is_everyone_in_bed()) core_.after(FALLING_ASLEEP, [this] { end_night(!is_singleplayer_); });
}

void Beds::lie_down(Player& sleeper, NodePos bed) {
  player.insert(sleeper.name());
  pos[sleeper.name()] = sleeper.get_pos();

  const Node node = core_.map.get_node(bed);
  const NodePos along = toward_top(node);
  sleeper.set_eye_offset({0, -13, 0}, {});
  sleeper.set_look_horizontal(look_along(node));
  sleeper.set_pos(Vec3(bed) + Vec3{along.x / 2.0, 0, along.z / 2.0});
  sleeper.set_physics_override({.speed = 0, .jump = 0, .gravity = 0});
  base_.player_attached[sleeper.name()] = true;
  base_.player_set_animation(sleeper, "lay", 0);
  show_wielded_item(sleeper, false);
}

void Beds::stand_up(Player& sleeper) {
  player.erase(sleeper.name());
  if (const auto before = pos.extract(sleeper.name())) sleeper.set_pos(before.mapped());

  sleeper.set_eye_offset({}, {});
  sleeper.set_look_horizontal(core_.random.between(1, 180) / 100.0);
  base_.player_attached[sleeper.name()] = false;
  sleeper.set_physics_override({});
  base_.player_set_animation(sleeper, "stand", 30);
  show_wielded_item(sleeper, true);
}

void Beds::leave(const Player& leaver) {
  player.erase(leaver.name());
  pos.erase(leaver.name());
  if (is_everyone_in_bed()) core_.after(FALLING_ASLEEP, [this] { end_night(true); });
}

bool Beds::respawn(Player& dead) const {
  const Vec3* point = lookup(spawn, dead.name());
  if (point) dead.set_pos(*point);
  return point != nullptr;
}

void Beds::kick_players() {
  for (Player* connected : core_.players.get_connected_players())
    if (player.contains(connected->name())) stand_up(*connected);
}

void Beds::skip_night() const { core_.server.set_timeofday(MORNING); }

bool Beds::is_night_skip_enabled() const { return core_.settings.get_bool("enable_bed_night_skip").value_or(true); }

bool Beds::is_everyone_in_bed() const {
  const PlayerList connected = core_.players.get_connected_players();
  const auto is_in_bed = [&](const Player* one) { return player.contains(one->name()); };
  return connected.size() > 0 && std::ranges::all_of(connected, is_in_bed);
}

bool Beds::may_force_skip() const {
  return 2 * player.size() > core_.players.get_connected_players().size() && is_night_skip_enabled();
}

void Beds::show_forms(bool night_is_over) const {
  const std::string form =
      night_is_over
          ? concat(formspec, "label[2.7,11; Good morning.]")
          : concat(formspec, "label[2.2,11;", player.size(), " of ", core_.players.get_connected_players().size(),
                   " players are in bed]", may_force_skip() ? "button_exit[2,8;4,0.75;force;Force night skip]" : "");
  for (const std::string& name : player) core_.players.show_formspec(name, FORM_NAME, form);
}

void Beds::end_night(bool with_forms) {
  const bool skips = is_night_skip_enabled();
  if (with_forms) show_forms(skips);
  if (!skips) return;
  skip_night();
  kick_players();
}

bool Beds::receive_fields(Player& sender, std::string_view formname, const Fields& fields) {
  if (formname != FORM_NAME) return false;
  // Judged first: the button also closes the form, which stands the sender up.
  const bool forces_skip = fields.contains("force") && player.contains(sender.name()) && may_force_skip();
  if (fields.contains("quit") || fields.contains("leave")) {
    stand_up(sender);
    show_forms(false);
  }
  if (forces_skip) end_night(true);
  return false;
}

}  // namespace loam::beds
