// Harm from the surroundings, the reactions to any harm, and death.
#include <algorithm>

#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

using Cause = DamageCause::Type;

constexpr int HEALTH_TAG_TICKS = 2;
constexpr double DEFAULT_DIE_SPEED = 15;

// Runs once per environment check. After a punch sets htimer to 2, the first call lowers it to 1
// and keeps the tag; the second reaches 0 and puts back the name from nametag2.
void fade_health_tag(Mob& mob) {
  if (mob.htimer > 0) --mob.htimer;
  if (mob.htimer > 0 || !mob.nametag2) return;
  mob.nametag = *std::exchange(mob.nametag2, {});
  mob.update_tag();
}

bool dies_of_light(Mob& mob) {
  const MobKind& kind = mob.kind;
  if (kind.light_damage == 0) return false;
  // A place without a known light level counts as dark, 0, and so hurts only kinds whose range
  // begins at 0 or below.
  const int light = mob.core().map.get_node_light(to_node(mob.pos())).value_or(0);
  if (light < kind.light_damage_min || light > kind.light_damage_max) return false;
  return mob.hurt(kind.light_damage, {.type = Cause::light});
}

bool dies_of_foot_node(Mob& mob) {
  // Only the first match applies: water, then igniters, then the node's own damage. Harm from an
  // igniter is marked hot, which makes item_drop cook what it leaves.
  const Node node = mob.standing_in;
  const auto suffer = [&](double damage, const Burst& burst, bool hot = false) {
    if (damage == 0) return false;
    const Vec3 above = mob.pos().raised(1);
    mob.mobs().effect(above, burst);
    return mob.hurt(damage, {.type = Cause::environment, .hot = hot, .pos = above, .node = node});
  };
  if (mob.mobs().nodes.water.contains(node))
    return suffer(mob.kind.water_damage, {.amount = 5, .texture = "bubble.png", .radius = 1});
  if (mob.mobs().nodes.igniter.contains(node))
    return suffer(mob.kind.lava_damage, {.amount = 5, .texture = "fire_basic_flame.png", .radius = 1}, true);
  return suffer(node.def->damage_per_second, {.amount = 5, .texture = "tnt_smoke.png"});
}

void flinch(Mob& mob, const DamageCause& cause) {
  mob.mob_sound(mob.kind.sounds.damage);
  // The cap must precede the tag text. Healing arrives here too, as any change of health does, so
  // this is where overfeeding is cut back to hp_max.
  mob.health = std::min(mob.health, mob.kind.hp_max);
  // Set aside only once: a second blow while the health is showing would otherwise store the
  // health text as the name.
  if (!mob.nametag2) mob.nametag2 = mob.nametag;
  if (!mob.mobs().settings.show_health || cause.type != Cause::punch) return;

  mob.htimer = HEALTH_TAG_TICKS;
  mob.nametag = concat("Health: ", mob.health, " / ", mob.kind.hp_max);
  mob.update_tag();
}

void collapse(Mob& mob, const Clip& dying) {
  mob.attack = {};
  mob.v_start = false;
  mob.timer = mob.blinktimer = 0;
  mob.passive = true;
  mob.set_velocity(0);
  // The body takes no more steps, so nothing would end a rise through water.
  if (!mob.kind.fly) mob.object().set_acceleration({0, mob.kind.fall_speed, 0});
  mob.set_animation("die");

  const double speed = dying.speed.value_or(DEFAULT_DIE_SPEED);
  // A clip of 30 frames at the default speed lasts 2 seconds. A speed of 0 or less, or a clip that
  // ends before it starts, gives 0 seconds.
  const double seconds = speed > 0 ? std::max((dying.end - dying.start) / speed, 0.0) : 0;
  // Holds a reference rather than a pointer, since the body may have left the world before the
  // time is up.
  mob.core().after(seconds, [ref = mob.object().ref()] {
    if (Object* body = ref.get()) body->remove();
  });
}

void die(Mob& mob, const DamageCause& cause) {
  // The state is set first so that is_gone holds during the drops and hooks below; a further
  // check_for_death from one of them then cannot start a second death. The cause has to be stored
  // before item_drop, which reads it.
  mob.state = MobState::die;
  mob.cause_of_death = cause;
  mob.item_drop();
  mob.mob_sound(mob.kind.sounds.death);

  // A death hook takes precedence over a "die" clip. Only the clip leaves the body lying for a
  // while; in the other cases it is removed at once.
  if (mob.kind.on_die)
    mob.kind.on_die(mob, mob.pos());
  else if (const Clip* dying = mob.kind.animation.find("die"))
    return collapse(mob, *dying);
  mob.object().remove();
}

}  // namespace

void Mob::do_env_damage() {
  fade_health_tag(*this);
  time_of_day = core().server.get_timeofday();
  if (standing_in.is_ignore()) return object().remove();
  // Both sources can hurt in the same check, but the node at the feet is skipped once the light
  // has killed.
  if (dies_of_light(*this) || dies_of_foot_node(*this)) return;
  // Feeding and healing are capped here.
  check_for_death({});
}

bool Mob::hurt(double damage, const DamageCause& cause) {
  health -= damage;
  return check_for_death(cause);
}

bool Mob::check_for_death(const DamageCause& cause) {
  // Unchanged health means nothing to react to, unless it is 0 or less. From 10, a loss of 3 gives
  // 7, so the mob flinches and false is returned; a loss of 10 gives 0 and it dies.
  if (health == old_health && health > 0) return false;
  if (is_gone()) return true;

  // Recorded before the reactions, so that a nested check does not take the same change for a new
  // one.
  old_health = health;
  if (health > 0) {
    flinch(*this, cause);
    return false;
  }
  die(*this, cause);
  return true;
}

}  // namespace loam::mobs
