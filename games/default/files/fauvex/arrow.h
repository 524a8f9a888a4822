// Projectiles. An arrow finds what it hits, tells its definition once, and is gone.
#pragma once

#include "builtin/core.h"

namespace loam::mobs {

class Arrow;
class Mobs;

struct ArrowDefinition {
  Visual visual = Visual::sprite;
  Vec2 visual_size = {1, 1};
  Names textures;
  /// The speed at which a mob shoots it.
  double velocity = 1;
  std::function<void(Arrow&, Object& player)> hit_player;
  std::function<void(Arrow&, Object& mob)> hit_mob;
  std::function<void(Arrow&, Vec3 pos, std::string_view node_name)> hit_node;
  /// After hitting a node it leaves the item of its own name.
  bool drop = false;
  Box collisionbox;
  ObjectRef owner_id;
  /// When given, it faces its movement, offset by so many degrees.
  std::optional<double> rotate;
  std::function<void(Arrow&, std::string_view staticdata, double dtime_s)> on_activate;
  std::function<void(Arrow&, const Punch&)> on_punch;
  /// In place of the built-in step.
  std::function<void(Arrow&, double dtime)> on_step;

  /// A trail of particles, which each last `expire` seconds.
  bool tail = false;
  std::string tail_texture;
  double tail_size = 5;
  double expire = 0.25;
  int glow = 0;
};

/// Nothing of it is saved, so one that comes back from unloading is not launched.
class Arrow final : public Entity {
 public:
  Arrow(Mobs& mobs, const ArrowDefinition& kind) : mobs(mobs), kind(kind) {}

  void on_activate(std::string_view staticdata, double dtime_s) override;
  void on_step(double dtime) override;
  void on_punch(const Punch& punch) override;

  Mobs& mobs;
  const ArrowDefinition& kind;
  /// Set by the launcher; without it the arrow vanishes at its first step.
  bool launched = false;
  double velocity = kind.velocity;
  /// The mob that shot it, which it never hits.
  ObjectRef owner_id = kind.owner_id;
  /// The player who threw it, if one did.
  std::string playername;
  /// Steps lived.
  int timer = 0;
  std::optional<Vec3> lastpos;

 private:
  void leave_trail(Vec3 pos) const;
  bool hits_node(Vec3 pos);
  bool hits_object(Vec3 pos);
};

}  // namespace loam::mobs
