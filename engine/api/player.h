// Connected players, and what they are shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/api/object.h"

namespace loam {

inline constexpr int PLAYER_MAX_HP = 20;
inline constexpr int PLAYER_MAX_BREATH = 11;

/// Multipliers.
struct PhysicsOverride {
  double speed = 1, jump = 1, gravity = 1;
  bool operator==(const PhysicsOverride&) const = default;
};

/// What players see of their own figure.
struct LocalAnimation {
  FrameRange idle, walk, dig, walk_while_dig;
  double speed = 30;
};

enum class HudElementType { statbar, image, text };

struct HudElement {
  HudElementType hud_elem_type = HudElementType::statbar;
  Vec2 position, alignment, offset, size;
  std::string text;
  std::string background;
  int number = 0;
  /// The length of a status bar's background.
  int max = 0;
  bool operator==(const HudElement&) const = default;
};

using HudId = int;

struct HudFlags {
  bool hotbar = true, healthbar = true, crosshair = true, wielditem = true, breathbar = true;
  bool operator==(const HudFlags&) const = default;
};

class Player : public Object {
 public:
  Player* as_player() final { return this; }
  const std::string& name() const { return get_player_name(); }

  /// Radians. The pitch is positive upward; the look yaw is the horizontal look angle plus a quarter turn.
  virtual double get_look_pitch() const = 0;
  virtual double get_look_horizontal() const = 0;
  virtual void set_look_horizontal(double angle) = 0;
  double get_look_yaw() const { return get_look_horizontal() + PI / 2; }

  virtual int get_breath() const = 0;
  virtual void set_breath(int breath) = 0;
  virtual PhysicsOverride get_physics_override() const = 0;
  virtual void set_physics_override(PhysicsOverride physics) = 0;
  /// In tenths of a node, and only visual.
  virtual void set_eye_offset(Vec3 first_person, Vec3 third_person) = 0;
  virtual void set_local_animation(const LocalAnimation& animation) = 0;

  virtual const std::string& get_inventory_formspec() const = 0;
  virtual void set_inventory_formspec(std::string formspec) = 0;

  /// Texts that are saved with the player.
  virtual std::optional<std::string> get_attribute(std::string_view key) const = 0;
  virtual void set_attribute(std::string_view key, std::string_view value) = 0;

  virtual HudId hud_add(const HudElement& element) = 0;
  virtual const HudElement* hud_get(HudId id) const = 0;
  virtual void hud_change(HudId id, const HudElement& element) = 0;
  virtual void hud_remove(HudId id) = 0;
  virtual HudFlags hud_get_flags() const = 0;
  /// Raises the player event `hud_changed`.
  virtual void hud_set_flags(HudFlags flags) = 0;
  virtual void hud_set_hotbar_image(std::string_view image) = 0;
  virtual void hud_set_hotbar_selected_image(std::string_view image) = 0;
};

using PlayerList = SmallVector<Player*, 32>;

class Players {
 public:
  virtual ~Players() = default;

  /// Null when nobody of that name is connected.
  virtual Player* get_player_by_name(std::string_view name) const = 0;
  /// In the order in which they joined. During the leave callbacks a player is no longer among them.
  virtual PlayerList get_connected_players() const = 0;

  /// A line or a form for someone who is not connected goes nowhere.
  virtual void chat_send_player(std::string_view name, std::string_view text) = 0;
  virtual void chat_send_all(std::string_view text) = 0;
  virtual void show_formspec(std::string_view name, std::string_view formname, std::string_view formspec) = 0;
};

}  // namespace loam
