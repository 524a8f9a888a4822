// The exploding attack: walk up, light a fuse, blow up. No node is changed.
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

/// This near, even a mob that does not stop to explode stands still.
constexpr double POINT_BLANK = 1.5;
constexpr double BLINK_SECONDS = 0.2;
constexpr double MUFFLED_RADIUS = 1;

// Restarting `timer` makes `explosion_timer` count from this moment.
void light_fuse(Mob& mob) {
  mob.v_start = true;
  mob.timer = mob.blinktimer = 0;
  mob.mob_sound(mob.kind.sounds.fuse);
}

void blink(Mob& mob, double dtime) {
  mob.blinktimer += dtime;
  if (mob.blinktimer <= BLINK_SECONDS) return;
  mob.blinktimer = 0;
  mob.blinkstatus = !mob.blinkstatus;
  mob.object().set_texture_mod(mob.blinkstatus ? "^[brighten" : "");
}

void blow_up(Mob& mob) {
  const MobKind& kind = mob.kind;
  const Mobs& mobs = mob.mobs();
  const Vec3 pos = mob.pos();
  // Water or protection shrinks the particle burst alone; the damage radius below stays the same.
  const bool is_muffled = mobs.node_within(pos, 1, mobs.nodes.water) || mob.core().is_protected(to_node(pos), "");
  const double radius = is_muffled ? MUFFLED_RADIUS : kind.explosion_radius;

  // The position was copied beforehand. Removing the mob first keeps it out of its own blast,
  // since `entity_physics` skips removed objects.
  mob.object().remove();
  if (!kind.sounds.explode.empty())
    mob.core().effects.sound_play(kind.sounds.explode, {.pos = pos, .max_hear_distance = kind.sounds.distance});
  // The damage radius must have been filled in by the time the kind is used here.
  mobs.entity_physics(pos, *kind.explosion_damage_radius);
  mobs.effect(pos, {.amount = 32, .texture = "bubble.png", .radius = radius, .gravity = 1});
}

}  // namespace

// Clears the texture modifier as well, or a fuse put out in mid-blink would leave the mob bright.
void Mob::put_out_fuse() {
  v_start = blinkstatus = false;
  timer = blinktimer = 0;
  object().set_texture_mod("");
}

void Mob::explode_near(const Object& target, double distance, double dtime) {
  set_yaw(yaw_toward(target.get_pos()));

  // Losing sight counts like being out of reach. If the kind forbids a fuse reset, a lit fuse
  // burns on regardless.
  const bool has_target = distance <= kind.reach && line_of_sight(pos(), target.get_pos());
  if (!v_start && has_target)
    light_fuse(*this);
  else if (v_start && !has_target && kind.allow_fuse_reset)
    put_out_fuse();

  const bool stands = v_start && (kind.stop_to_explode || distance < POINT_BLANK);
  set_velocity(stands ? 0 : kind.run_velocity);
  set_animation(kind.animation.find("run") ? "run" : "walk");
  if (!v_start) return;

  blink(*this, dtime);
  // Must stay last, because `blow_up` removes the mob.
  if (timer > kind.explosion_timer) blow_up(*this);
}

}  // namespace loam::mobs
