// What one mob knows and remembers, beside the definition that it shares with its kind.
#pragma once

#include "fauvex/kind.h"
#include "support/record.h"

namespace loam::mobs {

enum class MobState : std::uint8_t { stand, walk, runaway, attack, flop, die };

struct DamageCause {
  enum class Type : std::uint8_t { unknown, punch, fall, light, environment };

  Type type = Type::unknown;
  ObjectRef puncher;
  /// Fire cooks the drops.
  bool hot = false;
  /// For the environment: the place just above the mob, and the node that it stood in.
  Vec3 pos;
  std::optional<Node> node;
};

/// A chaser's way round obstacles.
struct Path {
  /// Nearest first.
  std::optional<std::vector<NodePos>> way;
  Vec3 lastpos;
  /// Seconds without headway.
  double stuck_timer = 0;
  bool following = false;
  /// Losing sight of the target, or its level, sets off one search each time.
  bool had_sight = false;
  bool was_level = false;
};

/// saved_data.cpp lists those that are saved.
struct MobFields {
  explicit MobFields(const MobKind& kind);

  // What every step reads comes first, to share few cache lines.
  const MobKind& kind;
  MobState state = MobState::stand;
  /// Steps left of the turn toward `target_yaw`.
  int delay = 0;
  double target_yaw = 0;
  /// Counts toward the next tick; during an attack, toward the next blow.
  double timer = 0;
  double node_timer = 0;
  /// Seconds left of a knock-back.
  double pause_timer = 0;
  /// The height at which it last rested on dry ground.
  double old_y = 0;
  /// The node at its feet, read a few times a second.
  Node standing_in;

  // These start as in the definition, and play may change them.
  MobType type = kind.type;
  bool passive = kind.passive;
  Order order = kind.order;
  DogshootMode dogshoot_switch = kind.dogshoot_switch;
  double walk_velocity = kind.walk_velocity;
  double stepheight = kind.stepheight;
  /// Radians.
  double rotate = kind.rotate * PI / 180;
  double lifetimer = kind.lifetimer;

  double health = 0;
  /// At the last health check.
  double old_health = 0;
  double env_damage_timer = 0;
  /// At the last look at its surroundings.
  double time_of_day = 0.5;
  ObjectRef attack, following;
  const Clip* current_animation = nullptr;

  // Counted in ticks.
  int runaway_timer = 0;
  /// How long the health tag stays.
  int htimer = 0;
  /// A child's age, or the time since a grown mob was ready to mate.
  int hornytimer = 0;

  int jump_count = 0;
  /// Feedings in the current cycle.
  int food = 0;
  bool facing_fence = false;
  bool horny = false;
  bool child = false;
  bool tamed = false;
  /// By a rune, against players who may not build where it stands.
  bool is_protected = false;
  /// Its produce has been taken: it is shorn or milked.
  bool gotten = false;
  /// It has been unloaded before.
  bool remove_ok = false;
  bool on_spawn_run = false;
  bool has_dropped = false;

  /// The fuse burns.
  bool v_start = false;
  bool blinkstatus = false;
  double blinktimer = 0;
  double dogshoot_count = 0;
  Path path;

  /// "" for a wild mob.
  std::string owner = kind.owner;
  std::string nametag = kind.nametag;
  /// The name, set aside while the tag shows the health.
  std::optional<std::string> nametag2;
  /// Its looks when it is grown and has its produce.
  Names base_texture;
  Vec2 base_size = kind.visual_size;
  std::optional<DamageCause> cause_of_death;
};

/// State that only one kind of creature has. It is constructed from the saved record, and reached by Mob::own.
class OwnState {
 public:
  virtual ~OwnState() = default;
  virtual void save(Record& saved) const = 0;
};

}  // namespace loam::mobs
