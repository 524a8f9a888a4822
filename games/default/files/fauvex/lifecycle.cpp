// A mob comes into the world, takes its steps, and is unloaded or expires.
#include <algorithm>

#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr double TICK_SECONDS = 1;
constexpr double FOOT_CHECK_SECONDS = 0.25;
constexpr double FOOT_CHECK_HEIGHT = 0.25;
constexpr double LONGEST_TIMER = 100;
constexpr int RANDOM_SOUND_CHANCE = 100;
constexpr int FIRST_TURN_STEPS = 6;

constexpr double ENDLESS_LIFE = 20000;
/// A mob does not expire this near a player, but lives a little longer.
constexpr double WATCHED_RADIUS = 15;
constexpr double REPRIEVE_SECONDS = 20;

int draw_health(const MobKind& kind) {
  const int most = to_int(kind.hp_max);
  // The lower bound is held to the upper one, so an hp_min of 30 with an hp_max of 20 draws from
  // 20 to 20 instead of a reversed range.
  return kind.core.random.between(std::min(to_int(std::ceil(kind.hp_min)), most), most);
}

}  // namespace

// Starts in air, so nothing reads an unset node before the first foot check.
MobFields::MobFields(const MobKind& kind) : kind(kind), standing_in(kind.mobs.nodes.air) {}

void Mob::mob_activate(std::string_view staticdata, double dtime_s) {
  if (mobs().settings.peaceful && kind.type == MobType::monster) return object().remove();
  restore(staticdata);
  // Has to follow restore, which may bring back a mob that was dying.
  if (state == MobState::die || health < 0) return object().remove();
  // The target was not saved.
  if (state == MobState::attack) state = MobState::stand;

  Random& random = core().random;
  if (base_texture.empty() && !kind.textures.empty()) base_texture = random.pick(kind.textures);
  // A health of 0 marks a mob that has none saved yet; a restored one keeps what it had.
  if (health == 0) health = draw_health(kind);
  old_health = health;
  // The height starts where the mob now is, not at the default of 0.
  old_y = pos().y;

  // The framework keeps the health itself.
  object().set_armor_groups({{"immortal", 1}, {"fleshy", kind.armor}});
  set_stepheight(stepheight);
  update_looks();
  set_yaw(random.between(-180, 180) * PI / 180, FIRST_TURN_STEPS);
  update_tag();
  set_animation("stand");

  if (kind.on_spawn && !on_spawn_run) on_spawn_run = kind.on_spawn(*this);
  // on_spawn may have removed the mob, so this is checked again before the second hook.
  if (kind.after_activate && !is_gone()) kind.after_activate(*this, staticdata, kind, dtime_s);
}

void Mob::on_step(double dtime) {
  if (state == MobState::die) return;
  const Vec3 here = pos();

  node_timer += dtime;
  if (node_timer > FOOT_CHECK_SECONDS) {
    node_timer = 0;
    // Samples a quarter of a node above the bottom of the body. collisionbox() allows for the
    // smaller box of a child.
    standing_in = mobs().node_ok(here.raised(collisionbox().min.y + FOOT_CHECK_HEIGHT), mobs().nodes.air);
    mob_expire(here, FOOT_CHECK_SECONDS);
    if (is_gone()) return;
  }

  falling(here);
  if (state == MobState::die) return;
  if (delay > 0) turn_smoothly();

  // During a knock-back the foot check, falling and turning go on, while custom code and behaviour
  // wait.
  if (pause_timer > 0) {
    pause_timer -= dtime;
    return;
  }
  // A custom hook that returns false ends the step, so the tick timer does not advance either.
  if (kind.do_custom && (!kind.do_custom(*this, dtime) || is_gone())) return;

  timer += dtime;
  // Outside an attack, behaviour runs once a second. An attacker gets a tick at every step, and
  // its timer is left running because it times the next blow.
  if (state != MobState::attack) {
    if (timer < TICK_SECONDS) return;
    timer = 0;
  }
  behaviour_tick(here, dtime);
}

void Mob::behaviour_tick(Vec3 pos, double dtime) {
  if (timer > LONGEST_TIMER) timer = 1;
  if (core().random.one_in(RANDOM_SOUND_CHANCE)) mob_sound(kind.sounds.random);

  env_damage_timer += dtime;
  // An attacker ticks at every step, so its own timer keeps harm and grazing to about once a
  // second. The others come here only once a second anyway.
  if (state != MobState::attack || env_damage_timer > TICK_SECONDS) {
    env_damage_timer = 0;
    do_env_damage();
    if (is_gone()) return;
    replace(pos);
    if (is_gone()) return;
  }

  // Targets are sought before leaders, since a mob in the attack state looks for no new leader.
  // The checks of is_gone between the calls stop the tick as soon as one of them has ended the
  // mob.
  general_attack();
  breed();
  if (is_gone()) return;
  follow_flop();
  do_states(dtime);
  if (is_gone()) return;
  do_jump();
  do_runaway_from();
  do_stay_near();
}

void Mob::on_rightclick(Player& clicker) {
  if (kind.on_rightclick && !is_gone()) kind.on_rightclick(*this, clicker);
}

bool Mob::may_despawn() const {
  // A lifetimer of 20000 or more exempts a mob for good, as it is then never counted down.
  return type != MobType::npc && !tamed && state != MobState::attack && lifetimer < ENDLESS_LIFE;
}

void Mob::mob_expire(Vec3 pos, double seconds) {
  // With remove_far set, mobs go when they are unloaded, in get_staticdata, rather than by age.
  if (mobs().settings.remove_far || !may_despawn()) return;
  lifetimer -= seconds;
  if (lifetimer > 0) return;

  if (mobs().player_within(pos, WATCHED_RADIUS))
    lifetimer = REPRIEVE_SECONDS;
  else
    object().remove();
}

std::string Mob::get_staticdata() {
  // remove_ok is still false at the first save, so a mob survives that one. The test comes before
  // the state is reset below, so a mob in the middle of an attack is kept.
  if (is_gone() || (mobs().settings.remove_far && remove_ok && may_despawn())) {
    object().remove();
    return {};
  }
  remove_ok = true;
  attack = following = {};
  state = MobState::stand;
  if (kind.drawtype == "side") rotate = PI / 2;
  return snapshot();
}

}  // namespace loam::mobs
