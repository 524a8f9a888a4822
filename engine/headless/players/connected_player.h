// The object of a player, from the join until the end of the step in which the player has left.
#pragma once

#include "engine/headless/items/player_inventory.h"
#include "engine/headless/objects/embodied.h"
#include "engine/headless/players/player_client.h"
#include "engine/headless/players/player_connection.h"
#include "engine/headless/players/player_hud.h"
#include "engine/headless/players/saved_player.h"

namespace loam::headless {

/// `static_spawnpoint`, or else where the map finds dry ground.
Vec3 spawn_position(const Subsystems& world);

class ConnectedPlayer final : public Embodied<Player> {
 public:
  /// What only the player's client decides.
  struct Input {
    double pitch = 0;
    Controls keys;
    int wield_index = 0;
  };

  ConnectedPlayer(const Subsystems& world, std::string_view name, SavedPlayer saved);

  // Players are never removed, and stay where they are put.
  void remove() override {}
  void set_velocity(Vec3) override {}
  void set_acceleration(Vec3) override {}
  void set_pos(Vec3 pos) override;

  void set_hp(int hp, HpChangeReason reason) override;
  /// Hurts only with `enable_damage`.
  void punch(const Punch& punch) override;
  int get_breath() const override { return breath_; }
  void set_breath(int breath) override;

  const std::string& get_player_name() const override { return name_; }
  InvRef get_inventory() const override;
  ItemStack get_wielded_item() const override;
  void set_wielded_item(ItemStack stack) override;
  Controls get_player_control() const override { return input_.keys; }
  Vec3 get_look_dir() const override;
  double get_look_pitch() const override { return input_.pitch; }
  double get_look_horizontal() const override { return get_yaw(); }
  void set_look_horizontal(double angle) override { set_yaw(angle); }

  PhysicsOverride get_physics_override() const override { return physics_; }
  void set_physics_override(PhysicsOverride physics) override { physics_ = physics; }
  // There is no camera for these two to change.
  void set_eye_offset(Vec3, Vec3) override {}
  void set_local_animation(const LocalAnimation&) override {}

  const std::string& get_inventory_formspec() const override { return inventory_formspec_; }
  void set_inventory_formspec(std::string formspec) override { inventory_formspec_ = std::move(formspec); }
  std::optional<std::string> get_attribute(std::string_view key) const override;
  void set_attribute(std::string_view key, std::string_view value) override { attributes_[std::string(key)] = value; }

  HudId hud_add(const HudElement& element) override { return hud_.add(element); }
  const HudElement* hud_get(HudId id) const override { return lookup(hud_.elements(), id); }
  void hud_change(HudId id, const HudElement& element) override { hud_.change(id, element); }
  void hud_remove(HudId id) override { hud_.remove(id); }
  HudFlags hud_get_flags() const override { return hud_.flags(); }
  void hud_set_flags(HudFlags flags) override;
  void hud_set_hotbar_image(std::string_view image) override { hud_.set_image("hotbar", image); }
  void hud_set_hotbar_selected_image(std::string_view image) override { hud_.set_image("hotbar_selected", image); }

  /// Puts a form on the player's screen, in place of the one that was open.
  void show_form(std::string_view formname, std::string_view formspec);
  /// Only when the open form has that name.
  void close_form(std::string_view formname);
  const std::optional<ShownForm>& open_form() const { return open_form_; }

  /// Does nothing while the player lives.
  void respawn();
  SavedPlayer to_saved() const;

  Input& input() { return input_; }
  PlayerInventory& inventory() { return inventory_; }
  const PlayerHud& hud() const { return hud_; }
  PlayerClient& client() { return client_; }
  Connection& connection() { return connection_; }

 private:
  std::string name_;
  int breath_;
  Input input_;
  PhysicsOverride physics_;
  std::string inventory_formspec_;
  std::optional<ShownForm> open_form_;
  Fields attributes_;
  PlayerInventory inventory_;
  PlayerHud hud_;
  PlayerClient client_{world_, *this};
  PlayerConnection connection_{world_, *this};
};

}  // namespace loam::headless
