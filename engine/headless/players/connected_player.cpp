/*
 * Keeps a joined player's state and passes its changes on to the world's callbacks, the screen and
 * the client. Punches and respawns change health through set_hp, so the clamping, the callbacks
 * and the handling of death sit in one place. The methods that raise events do nothing once the
 * player is removed. A SavedPlayer fills the object at the start, and to_saved gives one back.
 */
#include "engine/headless/players/connected_player.h"

#include <algorithm>

#include "engine/headless/area_keeper.h"
#include "engine/headless/items/inventory_store.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/objects/punch_damage.h"
#include "engine/headless/screen.h"
#include "engine/headless/settings_store.h"
#include "support/position_text.h"

namespace loam::headless {
namespace {
// The position is the middle of the feet: the box reaches 0.3 to each side and 1.75 up.
constexpr Box PLAYER_BOX = {-0.3, 0, -0.3, 0.3, 1.75, 0.3};
}

Vec3 spawn_position(const Subsystems& world) {
  const auto fixed = world.settings.get_pos("static_spawnpoint");
  return fixed ? *fixed : world.map.find_spawn();
}

// The members in this list, and client_ and connection_ after them, are built before body_ is
// filled in, so none may count on the saved position or health while being built.
ConnectedPlayer::ConnectedPlayer(const Subsystems& world, std::string_view name, SavedPlayer saved)
    : Embodied(world),
      name_(name),
      breath_(saved.breath),
      input_{.pitch = saved.pitch},
      attributes_(std::move(saved.attributes)),
      inventory_(world, *this, std::move(saved.inventory)),
      hud_(world.screen, name_) {
  body_.pos = saved.pos;
  body_.yaw = saved.yaw;
  body_.hp = saved.hp;
  body_.properties = {.hp_max = PLAYER_MAX_HP, .collisionbox = PLAYER_BOX, .visual = Visual::upright_sprite};
}

SavedPlayer ConnectedPlayer::to_saved() const {
  return {body_.pos, body_.yaw, input_.pitch, body_.hp, breath_, inventory_.lasting_lists(), attributes_};
}

void ConnectedPlayer::set_pos(Vec3 pos) {
  if (!can_move_to(pos)) return;
  world_.objects.move(body_, pos);
  world_.area.follow_players();
}

void ConnectedPlayer::set_hp(int hp, HpChangeReason reason) {
  const auto in_range = [&](double points) { return std::max(0, std::min(to_int(points), body_.properties.hp_max)); };
  if (is_removed() || in_range(hp) == body_.hp) return;
  // From 5 health, a request for -3 is a change of -5; when the chain answers -2, the player is
  // left with 3.
  const double change = world_.events->on_player_hpchange(*this, in_range(hp) - body_.hp, reason);

  // The chain may have changed the health by itself.
  const int before = std::exchange(body_.hp, in_range(body_.hp + change));
  if (body_.hp == before) return;
  const bool died = body_.hp == 0;
  world_.events->on_playerevent(*this, PlayerEvent::health_changed);
  if (!died) return;

  world_.screen.log(LogLevel::action, concat(name_, " dies at ", pos_to_string(to_node(body_.pos))));
  open_form_.reset();
  world_.events->on_dieplayer(*this);
  // The callbacks may have raised the health again; then the client is not told of a death.
  if (body_.hp == 0) client_.on_death();
}

void ConnectedPlayer::punch(const Punch& punch) {
  if (is_removed() || body_.hp == 0) return;
  const int damage = world_.settings.for_steps().enable_damage ? punch_damage(punch, body_.armor_groups) : 0;
  // When the callbacks return true, no health is taken here. Otherwise the damage comes off the
  // health as they left it.
  if (!world_.events->on_punchplayer(*this, punch, damage)) set_hp(body_.hp - damage, HpChangeReason::punch);
}

void ConnectedPlayer::set_breath(int breath) {
  breath = std::clamp(breath, 0, PLAYER_MAX_BREATH);
  // Compared after clamping, so asking for more than the maximum at full breath raises no event.
  if (is_removed() || breath == breath_) return;
  breath_ = breath;
  world_.events->on_playerevent(*this, PlayerEvent::breath_changed);
}

void ConnectedPlayer::respawn() {
  if (is_removed() || body_.hp > 0) return;
  // The death form goes; what the respawn hooks show stays.
  open_form_.reset();
  set_detach();
  set_hp(body_.properties.hp_max, HpChangeReason::respawn);
  set_breath(PLAYER_MAX_BREATH);
  // When the hooks return true, the player stays where they left it.
  if (!world_.events->on_respawnplayer(*this)) set_pos(spawn_position(world_));
}

void ConnectedPlayer::show_form(std::string_view formname, std::string_view formspec) {
  open_form_ = ShownForm{std::string(formname), std::string(formspec)};
  world_.screen.form(name_, formname, formspec);
}

void ConnectedPlayer::close_form(std::string_view formname) {
  // A late close for a form of another name leaves the one that replaced it open.
  if (open_form_ && open_form_->name == formname) open_form_.reset();
}

InvRef ConnectedPlayer::get_inventory() const { return world_.inventories.at(InventoryLocation::of_player(name_)); }

ItemStack ConnectedPlayer::get_wielded_item() const { return inventory_.main_stack(input_.wield_index); }

void ConnectedPlayer::set_wielded_item(ItemStack stack) {
  if (!is_removed()) get_inventory().set_stack(MAIN_LIST, input_.wield_index, std::move(stack));
}

Vec3 ConnectedPlayer::get_look_dir() const {
  // Keeps a direction of length 1 at that length: a pitch of 30 degrees gives 0.87 along the
  // ground and 0.5 up.
  return (Object::get_look_dir() * std::cos(input_.pitch)).raised(std::sin(input_.pitch));
}

std::optional<std::string> ConnectedPlayer::get_attribute(std::string_view key) const {
  const std::string* value = lookup(attributes_, key);
  return value ? std::optional(*value) : std::nullopt;
}

void ConnectedPlayer::hud_set_flags(HudFlags flags) {
  if (is_removed()) return;
  hud_.set_flags(flags);
  world_.events->on_playerevent(*this, PlayerEvent::hud_changed);
}

}  // namespace loam::headless
