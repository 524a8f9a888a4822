// What a mob does in one tick of each state, and how it passes from one to the next.
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr int TURN_STEPS = 8;
constexpr double WIDEST_RANDOM_TURN = 0.5;
constexpr int LOOK_AROUND_CHANCE = 4;
constexpr double CURIOSITY_RADIUS = 3;
constexpr int VEER_PERCENT = 30;
constexpr int STOP_PERCENT = 30;
constexpr int HARM_RADIUS = 1;
constexpr int SHORE_RADIUS = 5;
constexpr int FLIGHT_TICKS = 5;

bool rolls(const Mob& mob, int percent) { return mob.core().random.between(1, 100) <= percent; }

void turn_at_random(Mob& mob) {
  // A fraction of 0.75 gives a turn of +0.25 and a fraction of 0 gives -0.5, so neither side is
  // favoured.
  const double turn = (2 * mob.core().random.fraction() - 1) * WIDEST_RANDOM_TURN;
  mob.set_yaw(mob.object().get_yaw() + turn, TURN_STEPS);
}

void come_to_rest(Mob& mob) {
  mob.state = MobState::stand;
  mob.halt();
}

void look_around(Mob& mob) {
  if (const Player* player = mob.mobs().player_within(mob.pos(), CURIOSITY_RADIUS))
    mob.set_yaw(mob.yaw_toward(player->get_pos()), TURN_STEPS);
  else
    turn_at_random(mob);
}

void stand(Mob& mob) {
  if (mob.core().random.one_in(LOOK_AROUND_CHANCE)) look_around(mob);
  mob.halt();

  const bool may_walk = mob.order != Order::stand && mob.kind.walk_chance != 0 && !mob.facing_fence;
  // The cliff is looked for last, so a tick whose roll fails does not pay for that test.
  if (!may_walk || !rolls(mob, mob.kind.walk_chance) || mob.is_at_cliff()) return;
  mob.state = MobState::walk;
  mob.set_velocity(mob.walk_velocity);
  mob.set_animation("walk");
}

void head_for_shore(Mob& mob) {
  const auto shore = mob.core().map.find_node_near(to_node(mob.pos()), SHORE_RADIUS, mob.mobs().nodes.land);
  // With no land within 5 nodes the mob only turns, and its speed is left to `walk`.
  if (!shore) return turn_at_random(mob);
  mob.set_yaw(mob.yaw_toward(*shore), TURN_STEPS);
  mob.do_jump();
  mob.set_velocity(mob.walk_velocity);
}

void steer(Mob& mob) {
  // A kind without harmful liquids has a null pointer here and skips the search. With harm close
  // by, a mob already standing in water or lava heads for land, while one on dry ground just turns
  // its back on the liquid.
  const NodeSet* harmful = mob.kind.harmful_liquids;
  const auto harm = harmful ? mob.mobs().node_within(mob.pos(), HARM_RADIUS, *harmful) : std::nullopt;
  if (harm && mob.mobs().nodes.water_or_lava.contains(mob.standing_in))
    head_for_shore(mob);
  else if (harm)
    mob.set_yaw(mob.yaw_away_from(*harm), TURN_STEPS);
  else if (rolls(mob, VEER_PERCENT))
    turn_at_random(mob);
}

void walk(Mob& mob) {
  steer(mob);
  // This comes after steering, so a mob that has just turned may still stop. The roll alone ends a
  // walk after 1 / 0.3, or about 3.3, ticks on average.
  if (mob.facing_fence || mob.is_at_cliff() || rolls(mob, STOP_PERCENT)) return come_to_rest(mob);
  mob.set_velocity(mob.walk_velocity);
  mob.set_animation(mob.kind.animation.find("fly") && mob.flight_check() ? "fly" : "walk");
}

void flee(Mob& mob) {
  // The timer counts on from what `run_away_from` put there. From 0 the mob runs for 5 ticks and
  // stops on the sixth; from the 3 of a mere sighting it runs for 2 and stops on the third.
  if (++mob.runaway_timer > FLIGHT_TICKS || mob.is_at_cliff() || mob.order == Order::stand) {
    mob.runaway_timer = 0;
    return come_to_rest(mob);
  }
  mob.set_velocity(mob.kind.run_velocity);
  mob.set_animation("walk");
}

void fight(Mob& mob, double dtime) {
  Object* target = mob.attack.get();
  // The target is held by reference and looked up anew each tick, since it may have gone, died or
  // turned invisible in the meantime.
  if (!target || target->get_hp() <= 0 || mob.mobs().is_invisible(*target)) return mob.stop_attack();
  const double distance = vector::distance(mob.pos(), target->get_pos());
  if (distance > mob.kind.view_range) return mob.stop_attack();

  switch (mob.kind.attack_type) {
    case AttackType::none: return;
    case AttackType::dogfight: return mob.dogfight(*target, distance, dtime);
    case AttackType::shoot: return mob.shoot_at(*target);
    case AttackType::explode: return mob.explode_near(*target, distance, dtime);
    case AttackType::dogshoot:
      // `dogswitch` stands first so that its clock advances even while the target is within reach.
      // In shoot mode a close target is still fought hand to hand.
      if (mob.dogswitch(dtime) == DogshootMode::melee || distance <= mob.kind.reach)
        return mob.dogfight(*target, distance, dtime);
      return mob.shoot_at(*target);
  }
}

}  // namespace

void Mob::do_states(double dtime) {
  switch (state) {
    case MobState::stand: return stand(*this);
    case MobState::walk: return walk(*this);
    case MobState::runaway: return flee(*this);
    case MobState::attack: return fight(*this, dtime);
    case MobState::flop:
    case MobState::die: return;
  }
}

DogshootMode Mob::dogswitch(double dtime) {
  if (dogshoot_switch == DogshootMode::none) return dogshoot_switch;

  const bool is_shooting = dogshoot_switch == DogshootMode::shoot;
  dogshoot_count += dtime;
  // With a shooting limit of 5 and ticks of 1 second, the count reaches 6 on the sixth tick, and
  // the mode flips and the count restarts. `dogshoot_count2_max` must hold a value by the time a
  // mob is in melee mode.
  if (dogshoot_count > (is_shooting ? kind.dogshoot_count_max : *kind.dogshoot_count2_max)) {
    dogshoot_count = 0;
    dogshoot_switch = is_shooting ? DogshootMode::melee : DogshootMode::shoot;
  }
  return dogshoot_switch;
}

}  // namespace loam::mobs
