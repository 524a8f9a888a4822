// A mob is punched: the damage, the wear on the weapon, and how the mob and its friends take it.
#include <algorithm>

#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

/// Stands for a wind-up of no time at all.
constexpr double QUICKEST_PUNCH = 0.2;
/// For each second of the weapon's wind-up.
constexpr double WEAR_RATE = 120;
constexpr double FLASH_DELAY = 0.1, FLASH_SECONDS = 0.5;
constexpr double KNOCK_BACK_LIFT = 2;
constexpr double KNOCK_BACK_PAUSE = 0.25;
constexpr int FLEE_TURN_STEPS = 6;

// Blows from other mobs, and those without a hitter, get through. The null test must come before
// the hitter is used.
bool is_shielded_from(const Mob& mob, const Object* hitter) {
  return mob.is_protected && hitter && hitter->is_player() &&
         mob.core().is_protected(to_node(mob.pos()), hitter->get_player_name());
}

// Each damage group is scaled by the wind-up, capped at 1, and by the armor percentage: 8 fleshy
// at half wind-up against armor 50 gives 8 * 0.5 * 50 / 100 = 2. An immunity replaces that sum
// outright. An exact item match ends the search, while "all" lets it go on, so a later entry for
// the weapon itself still wins. The result may be negative, which heals.
double damage_of(const Mob& mob, const ItemStack& weapon, const ToolCapabilities& tool, double wind_up) {
  const double force = std::min(1.0, std::max(0.0, wind_up / tool.full_punch_interval));
  const Groups& armor = mob.object().get_armor_groups();
  double damage = 0;
  for (const auto& [group, value] : tool.damage_groups) damage += value * force * armor.value(group) / 100;

  for (const Immunity& immunity : mob.kind.immune_to) {
    if (immunity.item == weapon.name()) return immunity.damage;
    if (immunity.item == "all") damage = immunity.damage;
  }
  return damage;
}

// Wear follows the weapon's full interval, not the actual wind-up: an interval of 1 adds 120 even
// for a hasty punch. It is added to a copy, which then goes back into the hand.
void wear_out(const Mobs& mobs, Object& hitter, ItemStack weapon, const ToolCapabilities& tool) {
  if (weapon.empty() || mobs.is_creative(hitter.get_player_name())) return;
  weapon.add_wear(to_int(tool.full_punch_interval * WEAR_RATE));
  hitter.set_wielded_item(std::move(weapon));
}

void play_hit_sound(const Mob& mob, const ItemStack& weapon) {
  Core& core = mob.core();
  const WeaponSounds* own = weapon.definition() ? weapon.definition()->extras.find<WeaponSounds>() : nullptr;
  if (own && !own->sounds.empty())
    core.effects.sound_play(core.random.pick(own->sounds), {.object = &mob.object(), .max_hear_distance = 8});
  else
    core.effects.sound_play("default_punch", {.object = &mob.object(), .max_hear_distance = 5});
}

// Raised by half the height of the collision box, so that a tall mob does not bleed from its feet.
void bleed(const Mob& mob) {
  const MobKind& kind = mob.kind;
  if (!mob.mobs().settings.show_blood || kind.blood_amount <= 0 || kind.blood_texture.empty()) return;
  const Box box = mob.collisionbox();
  mob.mobs().effect(mob.pos().raised((box.max.y - box.min.y) / 2),
                    {.amount = kind.blood_amount, .texture = mob.core().random.pick(kind.blood_texture), .radius = 1});
}

// The mob can vanish before either timer fires, so each callback resolves the reference anew.
void flash_red(Core& core, ObjectRef ref) {
  core.after(FLASH_DELAY, [&core, ref] {
    if (!ref.get()) return;
    ref.get()->set_texture_mod("^[colorize:#ff000085");
    core.after(FLASH_SECONDS, [ref] {
      if (Object* object = ref.get()) object->set_texture_mod("");
    });
  });
}

// A "knockback" group sets the strength in place of the damage. A punch without a direction only
// lifts. A mob that is flying or already rising gets no lift, so quick blows cannot carry it ever
// higher. `tool_capabilities` must not be null, which `on_punch` has checked by then.
void knock_back(Mob& mob, const Punch& punch, double damage) {
  const Groups& groups = punch.tool_capabilities->damage_groups;
  const Vec3 push = punch.direction.value_or(Vec3()) * (groups.has("knockback") ? groups.value("knockback") : damage);
  const bool is_aloft = mob.kind.fly || mob.object().get_velocity().y > 0;
  mob.object().set_velocity({push.x, is_aloft ? 0 : KNOCK_BACK_LIFT, push.z});
  mob.pause_timer = KNOCK_BACK_PAUSE;
}

/// Another mob has no name, just as a wild one has no owner: so wild mobs never strike back at each other.
/// In a blast a mob is its own hitter, which is no reason to attack itself.
bool strikes_back_at(const Mob& mob, const Object& hitter) {
  return !mob.passive && mob.state != MobState::flop && !mob.child && mob.kind.attack_players &&
         &hitter != &mob.object() && hitter.get_player_name() != mob.owner && !mob.mobs().is_invisible(hitter);
}

// Two sides can join in: mobs of the victim's kind attack the hitter unless the hitter owns them,
// and loyal mobs that the hitter owns attack the victim. The range is the victim's view, but
// measured from the hitter.
void alert_others(Mob& victim, Object& hitter) {
  const std::string& name = hitter.get_player_name();
  for (const Object* object :
       victim.core().objects.get_objects_inside_radius(hitter.get_pos(), victim.kind.view_range)) {
    Mob* other = living_mob(object);
    if (!other) continue;
    if (other->kind.group_attack && other->owner != name && &other->kind == &victim.kind) other->do_attack(hitter);
    if (other->kind.owner_loyal && other->owner == name) other->do_attack(victim.object());
  }
}

// Fleeing does not depend on `strikes_back_at`, so a passive mob can still run.
void react_to(Mob& mob, Object& hitter) {
  if (mob.kind.runaway && mob.order != Order::stand) mob.run_away_from(hitter.get_pos(), FLEE_TURN_STEPS, 0);
  if (!strikes_back_at(mob, hitter)) return;
  mob.restart_attack(hitter);
  alert_others(mob, hitter);
}

}  // namespace

void Mob::on_punch(const Punch& punch) {
  if (health <= 0 || is_gone()) return;
  // The kind's own hook can swallow the punch by returning false. It may also remove the mob, so
  // `is_gone` is asked again before anything else touches it.
  if (kind.do_punch && (!kind.do_punch(*this, punch) || is_gone())) return;
  if (!punch.tool_capabilities)
    return core().log(LogLevel::warning, "[mobs] Mod profiling enabled, damage not enabled");
  Object* const hitter = punch.hitter;
  if (is_shielded_from(*this, hitter))
    return core().players.chat_send_player(hitter->get_player_name(), "Mob has been protected!");

  const ToolCapabilities& tool = *punch.tool_capabilities;
  const ItemStack weapon = hitter ? hitter->get_wielded_item() : ItemStack();
  // A time of 0 would scale the damage to nothing.
  const double wind_up = punch.time_from_last_punch == 0 ? QUICKEST_PUNCH : punch.time_from_last_punch;
  const double damage = damage_of(*this, weapon, tool, wind_up);
  // Healing ends the punch here, without wear, sound or anger. Flooring rounds in the mob's
  // favour: -2.5 becomes -3 and adds 3 health.
  if (damage <= -1) {
    health -= std::floor(damage);
    return;
  }
  if (hitter) wear_out(mobs(), *hitter, weapon, tool);

  // Between -1 and 1 nothing is hurt, yet the weapon still wears and the mob still reacts below.
  if (damage >= 1) {
    play_hit_sound(*this, weapon);
    bleed(*this);
    const DamageCause cause{.type = DamageCause::Type::punch,
                            .puncher = hitter ? hitter->ref() : ObjectRef(),
                            .hot = tool.damage_groups.has("fire")};
    // When `hurt` returns true, the flash, the knock-back and the reaction are all skipped.
    if (hurt(std::floor(damage), cause)) return;
    flash_red(core(), object().ref());
  }
  // `wind_up` is compared rather than the raw time, so a quick tap with a slow weapon does not
  // shove the mob.
  if (kind.knock_back && wind_up >= tool.full_punch_interval) knock_back(*this, punch, damage);
  if (hitter) react_to(*this, *hitter);
}

// A time equal to the interval gives a force of exactly 1. `blow` is a local, so its address is
// good only until `punch` returns.
void strike(Object& target, Object& hitter, double fleshy_damage) {
  const ToolCapabilities blow{.full_punch_interval = 1, .damage_groups = {{"fleshy", fleshy_damage}}};
  target.punch({.hitter = &hitter, .time_from_last_punch = 1, .tool_capabilities = &blow});
}

}  // namespace loam::mobs
