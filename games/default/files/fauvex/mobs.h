// The mob framework, module `mobs`, which lives in the folder "fauvex". Other modules describe creatures to it, and
// build their right-click hooks from its feeding, protection and capture.
#pragma once

#include <deque>

#include "fauvex/arrow.h"
#include "fauvex/mob.h"
#include "fauvex/settings.h"
#include "fauvex/spawning.h"

namespace loam::mobs {

/// A quarter second of particles.
struct Burst {
  int amount = 1;
  std::string_view texture;
  double min_size = 0.5, max_size = 1;
  /// The greatest speed along each axis.
  double radius = 2;
  double gravity = -10;
  int glow = 0;
};

struct EggDefinition {
  std::string description;
  std::string background;
  /// Whether the background is cut to the shape of an egg.
  bool addegg = false;
  bool no_creative = false;
};

struct Feeding {
  /// Feedings in a cycle.
  int feed_count = 1;
  /// What a completed cycle does.
  bool breed = true;
  bool tame = true;
};

struct CaptureRules {
  /// Percentages. With 0 the tool never catches it; without one the click is left to whatever comes next.
  std::optional<int> chance_hand, chance_net, chance_lasso;
  /// False: only its owner can take it.
  bool force_take = true;
  /// An item string to give in place of an egg that holds the mob.
  std::string_view replacewith;
};

/// True when the click has been dealt with, which it can be without a catch.
struct Capture {
  bool handled = false;
  ItemStack caught;
  explicit operator bool() const { return handled; }
};

/// What an explosives module is asked for.
struct Explosion {
  double radius = 0, damage_radius = 0;
  std::string sound;
  bool explode_center = true;
};

/// The punch of a creature, a projectile or a blast: fully wound up, and with no direction.
void strike(Object& target, Object& hitter, double fleshy_damage);

class Mobs {
 public:
  explicit Mobs(Core& core);

  /// By these, other modules recognise the framework.
  static constexpr std::string_view mod = "zolt";
  static constexpr std::string_view version = "20190402";

  Core& core;
  const MobSettings settings;
  const struct {
    const NodeSet &water, &water_or_lava, &igniter, &land, &snow;
    Node air;
  } nodes;

  /// Players whom every mob ignores.
  StringSet invis;
  /// Stands for unloaded and unknown nodes, and is what path finders build with.
  std::string fallback_node;
  /// The mobs that spawn rules may place.
  StringSet spawning_mobs;

  // Registration.
  void register_mob(std::string_view name, MobDefinition definition);
  const std::deque<MobKind>& kinds() const { return kinds_; }
  void register_arrow(std::string_view name, ArrowDefinition definition);
  /// The item of the mob's name, which places a new one, and that name with "_set", which holds a captured one.
  void register_egg(std::string_view mob, const EggDefinition& egg);
  /// Eggs of the old name become the new ones, and mobs of it fresh mobs of the new.
  void alias_mob(std::string_view old_name, std::string_view new_name);

  // Spawning.
  void spawn(SpawnDefinition rule);
  void spawn_specific(std::string name, Names nodes, Names neighbors, int min_light, int max_light, double interval,
                      double chance, int active_object_count, int min_height, int max_height,
                      std::optional<bool> day_toggle = {}, std::function<void(Mob&, Vec3)> on_spawn = {});
  /// The older form. The maximum light comes first.
  void register_spawn(std::string name, Names nodes, int max_light, int min_light, double chance,
                      int active_object_count, int max_height, std::optional<bool> day_toggle = {});
  int count_mobs(Vec3 pos, std::string_view name) const;
  /// For other modules to replace: true refuses a spawn.
  std::function<bool(NodePos, Node, std::string_view name)> spawn_abm_check = [](auto...) { return false; };
  /// Null when the engine refuses, or the mob does not outlive its activation.
  Mob* add_mob(Vec3 pos, std::string_view name, std::string_view staticdata = {}) const;

  // What players do to mobs.
  /// True when the mob was fed. For its owner, a name tag opens the naming form instead.
  bool feed_tame(Mob& mob, Player& clicker, Feeding feeding);
  /// True when the clicker wields a protection rune.
  bool protect(Mob& mob, Player& clicker) const;
  Capture capture_mob(Mob& mob, Player& clicker, const CaptureRules& rules) const;
  void force_capture(Mob& mob, Player& clicker) const;
  bool is_creative(std::string_view name) const;
  /// Takes one item from the hand, unless the player is creative.
  void use_up_wielded(Player& player) const;

  // Blasts. `mob` gives the sound, and may be null.
  /// Hurts everything within twice the radius.
  void entity_physics(Vec3 pos, double radius) const;
  /// Changes no node.
  void safe_boom(const Mob* mob, Vec3 pos, double radius) const;
  /// The explosives module's blast where griefing is allowed, and else a safe one.
  void boom(const Mob* mob, Vec3 pos, double radius) const;
  void explosion(Vec3 pos, double radius) const { boom(nullptr, pos, radius); }
  /// An explosives module puts its blast here.
  std::function<void(Vec3, const Explosion&)> tnt_boom;

  // The world as mobs see it.
  /// Where the node is not loaded or not registered, the fallback; without one, `fallback_node`.
  Node node_ok(Vec3 pos, std::optional<Node> fallback = {}) const;
  /// The nearest in the cube around the position, its centre included.
  std::optional<NodePos> node_within(Vec3 pos, int radius, const NodeSet& wanted) const;
  Player* player_within(Vec3 pos, double radius) const;
  bool is_invisible(const Object& object) const { return object.is_player() && invis.contains(player_name(&object)); }
  void effect(Vec3 pos, const Burst& burst) const;

  // Operations of Mob, in the form that takes the mob first.
  static void set_velocity(Mob& mob, double speed) { mob.set_velocity(speed); }
  static double yaw(Mob& mob, double yaw, int delay = 0) { return mob.set_yaw(yaw, delay); }
  static void set_animation(Mob& mob, std::string_view name) { mob.set_animation(name); }
  static bool line_of_sight(const Mob& mob, Vec3 from, Vec3 to, double step = 1) {
    return mob.line_of_sight(from, to, step);
  }

 private:
  void register_items();
  void show_naming_form(const Mob& mob, const Player& owner);
  bool receive_name(Player& player, std::string_view formname, const Fields& fields);

  std::deque<MobKind> kinds_;
  std::deque<ArrowDefinition> arrows_;
  /// By player: the mob that the naming form was last opened for.
  StringMap<ObjectRef> being_named_;
};

}  // namespace loam::mobs
