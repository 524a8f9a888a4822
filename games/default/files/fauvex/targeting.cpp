// Choosing whom to attack and whom to flee.
#include <algorithm>

#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr double EYE_HEIGHT = 1;
constexpr int WAR_CRY_CHANCE = 90;
constexpr int FLEE_TURN_STEPS = 4;
/// A mere sighting scares it for less long than a punch.
constexpr int SIGHTING_HEAD_START = 3;

bool specific_runaway(const Names& list, std::string_view name) { return std::ranges::count(list, name) > 0; }

// No list at all admits every name, while a list that is present but empty admits none.
bool specific_attack(const std::optional<Names>& list, std::string_view name) {
  return !list || std::ranges::count(*list, name) > 0;
}

bool preys_on(const MobKind& kind, MobType type) {
  switch (type) {
    case MobType::animal: return kind.attack_animals;
    case MobType::monster: return kind.attack_monsters;
    case MobType::npc: return kind.attack_npcs;
    case MobType::none: break;
  }
  return true;
}

bool is_prey(const Mob& mob, const Object& object) {
  const MobKind& kind = mob.kind;
  const Entity* entity = object.get_entity();
  // An object without an entity is taken for a player, and only monsters attack those.
  if (!entity)
    return kind.attack_players && mob.type == MobType::monster && !mob.mobs().is_invisible(object) &&
           specific_attack(kind.specific_attack, "player") && object.get_pos() != mob.pos();
  // Comparing the definitions by address spares the mob's own kind, and with it the mob itself,
  // which the search around its position can also return.
  if (&entity->definition() == &mob.definition()) return false;

  const Mob* other = living_mob(&object);
  return other && preys_on(kind, other->type) && specific_attack(kind.specific_attack, other->name()) &&
         other->pos() != mob.pos();
}

bool is_threat(const Mob& mob, const Object& object) {
  // Any entity on the list can frighten a mob, not just other mobs. Its own kind and its owner
  // never do.
  if (const Entity* entity = object.get_entity())
    return &entity->definition() != &mob.definition() && specific_runaway(mob.kind.runaway_from, entity->name());
  return !mob.mobs().is_invisible(object) && object.get_player_name() != mob.owner &&
         specific_runaway(mob.kind.runaway_from, "player");
}

Object* nearest_in_sight(const Mob& mob, bool (*qualifies)(const Mob&, const Object&)) {
  const Vec3 here = mob.pos();
  Object* nearest = nullptr;
  // Starting one beyond the view range lets an object exactly at the edge pass the strict
  // comparison below.
  double best_distance = mob.kind.view_range + 1;
  for (Object* object : mob.core().objects.get_objects_inside_radius(here, mob.kind.view_range)) {
    if (!qualifies(mob, *object)) continue;
    const Vec3 there = object->get_pos();
    const double distance = vector::distance(here, there);
    // The line of sight is tried only for an object closer than the best so far. With one at 5
    // behind a wall and one at 8 in the open, the one at 8 is returned.
    if (distance < best_distance && mob.line_of_sight(here.raised(EYE_HEIGHT), there.raised(EYE_HEIGHT))) {
      nearest = object;
      best_distance = distance;
    }
  }
  return nearest;
}

}  // namespace

// A mob that is already attacking keeps its target; `restart_attack` changes it regardless.
void Mob::do_attack(Object& target) {
  if (state != MobState::attack) restart_attack(target);
}

void Mob::restart_attack(Object& target) {
  if (is_gone()) return;
  attack = target.ref();
  state = MobState::attack;
  if (core().random.between(0, 100) < WAR_CRY_CHANCE) mob_sound(kind.sounds.war_cry);
}

// Clears what an attack leaves behind, including a lit fuse, both timers and the path, so that the
// next attack starts afresh.
void Mob::stop_attack() {
  state = MobState::stand;
  halt();
  attack = {};
  if (v_start) put_out_fuse();
  timer = blinktimer = 0;
  path.way.reset();
}

void Mob::general_attack() {
  if (passive || state == MobState::attack || day_docile()) return;
  Object* prey = nearest_in_sight(*this, is_prey);
  // A higher `attack_chance` makes attacks rarer: at 5 the rolls from 6 to 100 lead to one, at 100
  // none does.
  if (prey && core().random.between(1, 100) > kind.attack_chance) do_attack(*prey);
}

// `ticks_spent` is the part of the flight counted as already over, so a larger value makes it
// shorter. The direction is set once here, and `flee` only keeps up the speed.
void Mob::run_away_from(Vec3 threat, int turn_steps, int ticks_spent) {
  if (is_gone()) return;
  set_yaw(yaw_away_from(threat), turn_steps);
  state = MobState::runaway;
  runaway_timer = ticks_spent;
  following = {};
}

void Mob::do_runaway_from() {
  if (kind.runaway_from.empty()) return;
  // While calls go on finding a threat, each turns the mob away again and puts the timer back to
  // 3, which prolongs the flight.
  if (const Object* threat = nearest_in_sight(*this, is_threat))
    run_away_from(threat->get_pos(), FLEE_TURN_STEPS, SIGHTING_HEAD_START);
}

}  // namespace loam::mobs
