/*
 * Turns spawn rules into actions that the engine runs on matching nodes. The registering calls
 * here all end in `Mobs::spawn`, which lets the server's settings change or drop a rule and then
 * registers a callback holding its own copy of it. From then on the engine picks the nodes, and
 * `try_spawn` puts the cell above each one through a chain of tests before it adds a single mob.
 * The callback keeps a pointer to the `Mobs` object, which must outlive the registration.
 */
#include "fauvex/spawning.h"

#include <algorithm>

#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr double BLOCK_NODES = 16;
constexpr double DAY_LENGTH = 24000, DAWN = 4500, DUSK = 19500;
constexpr double PLAYER_CLEARANCE = 10;

/// False when the operator has turned the rule off.
bool apply_setting(const Core& core, SpawnDefinition& rule) {
  const std::optional<std::string> setting = core.settings.get(rule.name);
  if (!setting) return true;

  // A setting of "8000,2" gives chance 8000 and count 2, while "8000" alone keeps the rule's own
  // count. A piece that is not a number leaves the rule's value in place.
  const Names numbers = split(*setting, ",", EmptyPieces::keep);
  if (!numbers.empty()) rule.chance = parse_number(numbers[0]).value_or(rule.chance);
  if (numbers.size() > 1) rule.active_object_count = parse_number(numbers[1]).value_or(rule.active_object_count);
  if (rule.chance == 0) {
    core.log(LogLevel::warning, "[mobs] ", rule.name, " has spawning disabled");
    return false;
  }
  core.log(LogLevel::action, "[mobs] Chance setting for ", rule.name, " changed to ", rule.chance,
           " (total: ", rule.active_object_count, ")");
  return true;
}

bool is_day(const Core& core) {
  const double time = core.server.get_timeofday() * DAY_LENGTH;
  // Both ends are exclusive: a time of 0.5 gives 12000 and is day, but exactly 4500 still counts
  // as night.
  return time > DAWN && time < DUSK;
}

bool suits_rule(const Core& core, const SpawnDefinition& rule, NodePos cell) {
  if (rule.day_toggle && *rule.day_toggle != is_day(core)) return false;
  if (cell.y < rule.min_height || cell.y > rule.max_height) return false;
  const std::optional<int> light = core.map.get_node_light(cell);
  return light && *light >= rule.min_light && *light <= rule.max_light;
}

bool has_head_room(const Mobs& mobs, NodePos cell, const Box& body) {
  // The cell itself and at least one above it must be free. A body 1 high gives 0, raised to 1, so
  // two cells are tested; one 2.5 high gives 2, so three are.
  const int cells_above = std::max(1, to_int(std::ceil(body.max.y - body.min.y - 1)));
  for (int up = 0; up <= cells_above; ++up)
    if (mobs.node_ok(cell.above(up)).def->walkable) return false;
  return true;
}

void try_spawn(const Mobs& mobs, const SpawnDefinition& rule, NodePos ground, Node node, ObjectCounts counts) {
  const Core& core = mobs.core;
  const auto* entity = lookup(core.registered_entities(), rule.name);
  if (!entity || !mobs.spawning_mobs.contains(rule.name) || mobs.spawn_abm_check(ground, node, rule.name)) return;
  if (counts.active_object_count_wider >= mobs.settings.max_objects_per_block) return;

  const NodePos cell = ground.above();
  if (!suits_rule(core, rule, cell) || mobs.player_within(cell, PLAYER_CLEARANCE)) return;
  if (!has_head_room(mobs, cell, (*entity)->initial_properties.collisionbox)) return;
  // Counting is by far the dearest test, so it waits for a place that would do.
  if (mobs.count_mobs(ground, rule.name) >= rule.active_object_count) return;
  if (!mobs.settings.spawn_protected && core.is_protected(cell, "")) return;

  const Vec3 pos = Vec3(cell).raised(0.5);
  Mob* mob = mobs.add_mob(pos, rule.name);
  if (mob && rule.on_spawn) rule.on_spawn(*mob, pos);
}

}  // namespace

int Mobs::count_mobs(Vec3 pos, std::string_view name) const {
  int count = 0;
  // With the default range of 3 the radius is 3 * 16 * 2 = 96 nodes.
  for (const Object* object :
       core.objects.get_objects_inside_radius(pos, settings.active_block_range * BLOCK_NODES * 2))
    count += !object->is_player() && object->get_entity()->name() == name;
  return count;
}

void Mobs::spawn(SpawnDefinition rule) {
  if (!settings.spawn || !apply_setting(core, rule)) return;
  // The multiplier scales rarity: a chance of 5000 at 0.5 becomes 2500, and the result never drops
  // below 1.
  core.register_abm({
      .label = rule.name + " spawning",
      .nodenames = rule.nodes,
      .neighbors = rule.neighbors,
      .interval = rule.interval,
      .chance = std::max(1.0, rule.chance * settings.chance_multiplier),
      .catch_up = false,
      .action = [this, rule](NodePos pos, Node node,
                             ObjectCounts counts) { try_spawn(*this, rule, pos, node, counts); },
  });
}

void Mobs::spawn_specific(std::string name, Names nodes, Names neighbors, int min_light, int max_light, double interval,
                          double chance, int active_object_count, int min_height, int max_height,
                          std::optional<bool> day_toggle, std::function<void(Mob&, Vec3)> on_spawn) {
  // These values reach the fields of `SpawnDefinition` by position, so their order must follow the
  // struct.
  spawn({std::move(name), std::move(nodes), std::move(neighbors), min_light, max_light, interval, chance,
         static_cast<double>(active_object_count), min_height, max_height, day_toggle, std::move(on_spawn)});
}

// Takes the highest light before the lowest, the reverse of `spawn_specific`. Neighbors, interval
// and lowest height come from the defaults of `SpawnDefinition`.
void Mobs::register_spawn(std::string name, Names nodes, int max_light, int min_light, double chance,
                          int active_object_count, int max_height, std::optional<bool> day_toggle) {
  const SpawnDefinition usual;
  spawn_specific(std::move(name), std::move(nodes), usual.neighbors, min_light, max_light, usual.interval, chance,
                 active_object_count, usual.min_height, max_height, day_toggle);
}

}  // namespace loam::mobs
