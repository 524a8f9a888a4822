// The record that describes a kind of creature to Mobs::register_mob.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/api/item_definition.h"
#include "engine/api/player.h"
#include "support/name_lists.h"

namespace loam::mobs {

class Mob;

enum class MobType : std::uint8_t { none, animal, monster, npc };
enum class AttackType : std::uint8_t { none, dogfight, shoot, dogshoot, explode };
enum class Order : std::uint8_t { free, follow, stand };
enum class Pathfinding : std::uint8_t { none, search, dig_and_build };
enum class DogshootMode : std::uint8_t { none, shoot, melee };

/// The framework plays "stand", "walk", "run", "fly", "jump", "punch", "shoot" and "die". A name followed by 1 to 4 is
/// a variant, drawn at random.
struct Clip {
  std::string name;
  double start = 0, end = 0;
  std::optional<double> speed;
  bool loop = true;
};

struct MobAnimation {
  /// Frames a second, for a clip without a speed of its own.
  double speed_normal = 15;
  std::vector<Clip> clips;

  const Clip* find(std::string_view name) const;
};

struct MobSounds {
  std::string random, war_cry, attack, shoot_attack, damage, death, jump, fuse, explode;
  double distance = 10;
};

struct StayNear {
  Names nodes;
  /// It heads for one of them in one tick out of so many.
  int chance = 10;
};

struct Immunity {
  /// A weapon, or "all".
  std::string item;
  /// In place of the weapon's own; -1 or less heals.
  double damage = 0;
};

struct MobDrop {
  std::string name;
  int chance = 1;
  /// Counts as 0 when not given. Given as 0, the item drops only when a player made the kill.
  std::optional<int> min;
  int max = 1;
};

/// A node to eat, what it leaves, and how far above the mob's position it lies.
struct Meal {
  std::string what, with;
  double y_offset = 0;
};
using Meals = std::vector<Meal>;

/// For whoever made the blast: whether to hurt and push the mob as well, and what more to drop.
struct BlastResult {
  bool do_damage = false;
  bool do_knockback = true;
  std::vector<ItemStack> drops;
};

/// Among a weapon's `extras`: one of these is played when it hurts a mob.
struct WeaponSounds {
  Names sounds;
};

/// Written with designated initializers, in this order. Distances are nodes, times seconds; a tick is one pass of the
/// mob's conduct, which is once a second but every step during an attack.
struct MobDefinition {
  // Kind and targeting.
  MobType type = MobType::none;
  AttackType attack_type = AttackType::none;
  /// Never looks for a target and never strikes back.
  bool passive = false;
  /// The percentage of ticks in which it lets a target be.
  int attack_chance = 5;
  /// Only monsters seek players out. Off, the mob strikes back at nobody.
  bool attack_players = true;
  bool attack_animals = false;
  bool attack_monsters = false;
  /// The older name of the same.
  bool attacks_monsters = false;
  bool attack_npcs = true;
  /// Entity names and "player". When given, nothing else is sought out.
  std::optional<Names> specific_attack;
  /// Joins in when one of its kind strikes back.
  bool group_attack = false;
  /// Joins in when its owner picks a fight.
  bool owner_loyal = false;
  /// Flees when punched.
  bool runaway = false;
  /// Entity names and "player", fled on sight.
  Names runaway_from;
  bool docile_by_day = false;

  // Body and looks.
  Visual visual = Visual::sprite;
  std::string mesh;
  /// Sets of textures; each mob draws one for life.
  TextureSets textures;
  TextureSet child_texture;
  /// Shown once its produce has been taken.
  TextureSet gotten_texture;
  std::string gotten_mesh;
  Vec2 visual_size = {1, 1};
  Box collisionbox = {-0.25, -0.25, -0.25, 0.25, 0.25, 0.25};
  std::optional<Box> selectionbox;
  /// Degrees between the model's front and its direction of travel.
  double rotate = 0;
  /// The older form of `rotate`: "side" is 90 degrees from the first save on.
  std::string drawtype;
  MobAnimation animation;
  bool makes_footstep_sound = false;
  std::string nametag;
  int blood_amount = 5;
  /// One is drawn for each hit.
  Names blood_texture = {"mobs_blood.png"};
  MobSounds sounds;

  // Movement and senses.
  double stepheight = 1.1;
  bool jump = true;
  /// The upward speed of a jump.
  double jump_height = 4;
  double walk_velocity = 1;
  double run_velocity = 2;
  /// The percentage of standing ticks in which it sets off. With 0 it hops instead.
  int walk_chance = 50;
  double view_range = 5;
  /// How near it comes to strike, to light its fuse or to follow.
  double reach = 3;
  /// The drop that it will not walk over; 0 is no fear.
  double fear_height = 0;
  /// Flies or swims in `fly_in`, and does not fall.
  bool fly = false;
  Names fly_in = {"air"};
  bool floats = true;
  /// Both the acceleration and the final speed of a fall.
  double fall_speed = -10;
  bool pushable = false;
  std::optional<StayNear> stay_near;
  Pathfinding pathfinding = Pathfinding::none;

  // Health and damage. Registration scales the first three by the setting `mob_difficulty`.
  double hp_min = 5;
  double hp_max = 10;
  double damage = 0;
  /// The percentage of a punch that counts.
  double armor = 100;
  bool knock_back = true;
  /// Each second, in light from the minimum to the maximum.
  double light_damage = 0;
  int light_damage_min = 14;
  int light_damage_max = 15;
  double water_damage = 0;
  double lava_damage = 0;
  /// Falls hurt only when this is exactly 1.
  int fall_damage = 1;
  /// For other modules to read.
  double suffocation = 2;
  std::vector<Immunity> immune_to;
  std::vector<MobDrop> drops;
  /// With 20000 or more it never despawns.
  double lifetimer = 1800;

  // Ranged and explosive attacks.
  /// The projectile's entity name.
  std::string arrow;
  std::optional<double> shoot_interval;
  /// Added to the height of the aim.
  double shoot_offset = 0;
  /// The mode to start in; without one it shoots whatever is out of reach.
  DogshootMode dogshoot_switch = DogshootMode::none;
  /// How long it shoots, and how long it chases; as long as it shoots when not given.
  double dogshoot_count_max = 5;
  std::optional<double> dogshoot_count2_max;
  /// Of the particles; the damage radius is twice that when not given.
  double explosion_radius = 1;
  std::optional<double> explosion_damage_radius;
  double explosion_timer = 3;
  bool allow_fuse_reset = true;
  bool stop_to_explode = true;
  /// In place of the melee punch.
  std::function<void(Mob&, Vec3 target_pos)> custom_attack;
  /// For other modules to read.
  bool double_melee_attack = false;

  // Food and taming.
  /// The items that tempt and feed it.
  Names follow;
  std::string owner;
  Order order = Order::free;
  /// It tries to eat a node in one tick out of so many.
  std::optional<int> replace_rate;
  /// Node names and "group:" entries that go with the next two fields, or meals to pick from.
  std::variant<Names, Meals> replace_what;
  /// "" leaves air.
  std::string replace_with;
  double replace_offset = 0;

  // Hooks.
  std::function<void(Mob&, Player& clicker)> on_rightclick;
  /// In place of the "die" animation.
  std::function<void(Mob&, Vec3 pos)> on_die;
  /// Every step; false ends the step.
  std::function<bool(Mob&, double dtime)> do_custom;
  /// False cancels the punch.
  std::function<bool(Mob&, const Punch&)> do_punch;
  /// At each activation, until it has once given true.
  std::function<bool(Mob&)> on_spawn;
  std::function<BlastResult(Mob&, double damage)> on_blast;
  /// False cancels the birth. `mate` is null when it has gone since the mating.
  std::function<bool(Mob&, Mob* mate)> on_breed;
  /// In place of the hop of a child that has grown up.
  std::function<void(Mob&)> on_grown;
  /// False keeps the node.
  std::function<bool(Mob&, NodePos, Node old_node, Node new_node)> on_replace;
  std::function<void(Mob&, std::string_view staticdata, const MobDefinition&, double dtime_s)> after_activate;
};

}  // namespace loam::mobs
