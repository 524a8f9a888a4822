// One creature in the world. Each group of operations lives in the file named above it.
#pragma once

#include <memory>

#include "fauvex/fields.h"

namespace loam::mobs {

class Mob final : public Entity, public MobFields {
 public:
  explicit Mob(const MobKind& kind) : MobFields(kind) {}

  Core& core() const { return kind.core; }
  Mobs& mobs() const { return kind.mobs; }
  Vec3 pos() const { return object().get_pos(); }
  /// Dead or removed. Such a mob does nothing more, and any hook may leave it so.
  bool is_gone() const { return state == MobState::die || object().is_removed(); }

  /// The creature's own state. All hooks of a kind ask for the same class.
  template <std::derived_from<OwnState> State>
  State& own() {
    if (!own_state_) own_state_ = std::make_unique<State>(other_fields_);
    return dynamic_cast<State&>(*own_state_);
  }

  // lifecycle.cpp
  void on_activate(std::string_view staticdata, double dtime_s) override;
  void on_step(double dtime) override;
  void on_rightclick(Player& clicker) override;
  std::string get_staticdata() override;
  void mob_expire(Vec3 pos, double seconds);

  // saved_data.cpp
  std::string snapshot() const override;

  // looks.cpp
  /// Half that of its kind while it is a child.
  Box collisionbox() const;
  /// Shows the looks that `child`, `gotten` and the base looks call for.
  void update_looks();
  void update_tag();
  void set_animation(std::string_view name);
  void mob_sound(std::string_view sound) const;

  // movement.cpp
  /// How its neighbours push it.
  Vec3 collision() const;
  /// Along its facing.
  void set_velocity(double speed);
  /// The horizontal speed.
  double get_velocity() const;
  /// Spread over `steps` steps. Gives the yaw.
  double set_yaw(double yaw, int steps = 0);
  double yaw_toward(Vec3 point) const;
  double yaw_away_from(Vec3 point) const { return yaw_toward(point) + PI; }
  void set_stepheight(double height);
  /// Stands still, whatever its state.
  void halt();
  bool do_jump();
  void falling(Vec3 pos);
  bool attempt_flight_correction();

  // senses.cpp
  /// Looks past whatever can be walked through, and past snow. A step above 1 can overlook a thin wall.
  bool line_of_sight(Vec3 from, Vec3 to, double step = 1) const;
  /// Half a node beyond the front of its body, at the level of its feet.
  Vec3 point_ahead() const;
  bool is_at_cliff() const;
  /// Whether it is in the medium that it flies or swims in.
  bool flight_check() const;
  bool day_docile() const;

  // health.cpp
  void do_env_damage();
  /// Reacts to any change of health since the last check. True when the mob is dead.
  bool check_for_death(const DamageCause& cause);
  /// Takes so much health and checks for death.
  bool hurt(double damage, const DamageCause& cause);

  // drops.cpp
  /// Only the first call drops anything.
  void item_drop();

  // punch.cpp
  void on_punch(const Punch& punch) override;

  // blast.cpp
  BlastResult on_blast(double damage);

  // targeting.cpp
  /// Unless it is attacking already.
  void do_attack(Object& target);
  /// Even when it is.
  void restart_attack(Object& target);
  void stop_attack();
  void general_attack();
  void run_away_from(Vec3 threat, int turn_steps, int ticks_spent);
  void do_runaway_from();

  // following.cpp
  /// Whether the player tempts it with food.
  bool follow_holding(const Player& player) const;
  void follow_flop();
  bool do_stay_near();

  // breeding.cpp
  void breed();
  /// Makes a new mob a tame child, shown in `textures` unless its kind has some for children.
  void make_child(std::string_view owner_name, const Names& textures);

  // grazing.cpp
  void replace(Vec3 pos);

  // states.cpp
  void do_states(double dtime);
  DogshootMode dogswitch(double dtime);

  // attack_dogfight.cpp, attack_shoot.cpp, attack_explode.cpp and chase.cpp
  void dogfight(Object& target, double distance, double dtime);
  void shoot_at(const Object& target);
  void explode_near(const Object& target, double distance, double dtime);
  void put_out_fuse();
  void smart_mobs(Object& target, double dtime);

 private:
  void restore(std::string_view staticdata);
  bool may_despawn() const;
  void turn_smoothly();
  void behaviour_tick(Vec3 pos, double dtime);

  std::unique_ptr<OwnState> own_state_;
  /// The saved fields that are not the framework's. They are saved again.
  Record other_fields_;
};

/// Null when the object is no mob, or is gone.
inline Mob* living_mob(const Object* object) {
  Mob* mob = object ? object->entity<Mob>() : nullptr;
  return mob && !mob->is_gone() ? mob : nullptr;
}

}  // namespace loam::mobs
