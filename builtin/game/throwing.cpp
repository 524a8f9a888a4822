/*
 * Launches an item or entity from a player's look direction and follows it until it hits something
 * or expires. item_throw spawns the missile and replaces its step with a Flight, which then looks
 * for hits, calls on_impact and removes the object. Plain items have no body of their own and fly
 * as the carrier that load_throwing registers, so that must run first.
 */
#include "builtin/game/throwing.h"

#include "builtin/game/init.h"

namespace loam {
namespace {

constexpr std::string_view CARRIER = "__builtin:throwing_item";
constexpr double THROW_HEIGHT = 1.5;
// In seconds, counted from the throw.
constexpr double LONGEST_FLIGHT = 20;
// At the default speed of 19, this distance takes about 0.16 seconds.
constexpr double LOOK_AHEAD = 3;
// Also how far before a blocking node the missile is placed.
constexpr double HIT_RADIUS = 1.5;

/// Gives a thrown item a body. It never survives being unloaded.
class Carrier final : public Entity {
  void on_activate(std::string_view staticdata, double) override {
    // Saved data carries the snapshot text, so a carrier loaded from it removes itself, while a
    // fresh one stays.
    if (staticdata == snapshot()) object().remove();
  }
  std::string snapshot() const override { return "expired"; }
};

/// The step of a thrown entity, which owns it.
struct Flight {
  Core& core;
  Entity& entity;
  // Held by name, since the player may leave during the flight.
  std::string thrower;
  Vec3 throw_direction;
  decltype(Throw::on_impact) on_impact;
  double throw_timer = 0;

  void operator()(double dtime) {
    Object& object = entity.object();
    throw_timer += dtime;
    if (throw_timer > LONGEST_FLIGHT || !is_valid_pos(object.get_pos())) return object.remove();

    const Vec3 dir = vector::normalize(object.get_velocity());
    const Sight ahead = core.map.line_of_sight(object.get_pos(), object.get_pos() + dir * LOOK_AHEAD);
    // Steps back from the blocker, so that the search and on_impact use a point in front of it.
    // Flying along x towards a blocker at 10, the missile is put at 8.5.
    if (!ahead) object.set_pos(*ahead.blocker - dir * HIT_RADIUS);

    Object* hit = find_hit(object.get_pos());
    // The flight goes on only with nothing hit and a clear view; a blocker alone ends it with a
    // null hit.
    if (!hit && ahead) return;
    if (on_impact) on_impact(core.players.get_player_by_name(thrower), object.get_pos(), throw_direction, hit);
    object.remove();
  }

  Object* find_hit(Vec3 pos) const {
    Object* hit = nullptr;
    // Passes over the thrower and entities of the missile's own name, itself included, so two
    // carried items do not hit each other. Of several matches the last in the list is given, not
    // the nearest.
    for (Object* near : core.objects.get_objects_inside_radius(pos, HIT_RADIUS))
      if (near->is_player() ? near->get_player_name() != thrower : near->get_entity()->name() != entity.name())
        hit = near;
    return hit;
  }
};

// An entity takes precedence over an item of the same name. For an item, the carrier shows it
// through its texture name.
Object* spawn_missile(Core& core, std::string_view name, Vec3 pos) {
  if (core.registered_entities().contains(name)) return core.objects.add_entity(pos, name);
  Object* carrier = core.registered_items().find(name) ? core.objects.add_entity(pos, CARRIER) : nullptr;
  if (carrier) carrier->edit_properties().textures = {std::string(name)};
  return carrier;
}

}  // namespace

Object* item_throw(Core& core, std::string_view name, Object* thrower, Throw how) {
  if (!thrower || !thrower->is_player()) return nullptr;
  const Vec3 start = thrower->get_pos().raised(THROW_HEIGHT);
  Object* missile = is_valid_pos(start) ? spawn_missile(core, name, start) : nullptr;
  if (!missile) return nullptr;

  const Vec3 dir = thrower->get_look_dir();
  Entity& entity = *missile->get_entity();
  // The Flight takes the place of the entity's own step.
  entity.replace_step(Flight{core, entity, thrower->get_player_name(), dir, std::move(how.on_impact)});
  missile->edit_properties().is_visible = true;
  missile->set_velocity(dir * how.speed);
  // With the default accel of -3, a level throw along x slows by 3 a second, while gravity acts
  // whatever the look direction.
  missile->set_acceleration({dir.x * how.accel, -movement_gravity(core.settings), dir.z * how.accel});
  return missile;
}

void load_throwing(Core& core) {
  const ObjectProperties properties{
      .collisionbox = {},
      .visual = Visual::wielditem,
      .textures = {""},
      .visual_size = {0.4, 0.4},
      .is_visible = false,
  };
  // The leading ":" exempts the name from the module prefix and is not part of the stored name.
  core.register_entity(concat(':', CARRIER), {.initial_properties = properties, .create = entity_of<Carrier>()});
}

}  // namespace loam
