/*
 * Turns a mob's definition into a kind that all its mobs share, and registers that kind as an
 * entity. The constructor resolves node names to node sets, then scales health and damage by the
 * difficulty and fills unset options from related ones. The entity's properties are read from the
 * finished kind, so they carry the scaled health. The entity factory and each mob refer to the
 * kind, which therefore has to keep its address while others are added.
 */
#include "fauvex/kind.h"

#include <algorithm>

#include "engine/api/item_name.h"
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

// The search for the underscore starts at the colon, so one in the mod's name does not count:
// "mobs_animal:sheep_red" gives "mobs_animal:sheep". A name without a later underscore is its own
// family.
std::string_view family_of(std::string_view name) { return name.substr(0, name.find('_', name.find(':'))); }

const NodeSet* harmful_liquids_of(Content& content, const MobDefinition& definition) {
  Names groups;
  if (definition.water_damage > 0) groups.emplace_back("group:water");
  if (definition.lava_damage > 0) groups.emplace_back("group:lava");
  return groups.empty() ? nullptr : &content.node_set(groups);
}

std::vector<MobKind::Forage> forage_of(Content& content, const MobDefinition& definition) {
  std::vector<MobKind::Forage> forage;
  const auto add = [&](const Names& what, const std::string& with, double y_offset) {
    forage.push_back({content.node_set(what), with.empty() ? "air" : with, y_offset});
  };
  // A list of meals gives one entry each, with its own substitute and height. A plain list of
  // names becomes a single entry that shares replace_with and replace_offset. An empty substitute
  // means air.
  if (const Meals* meals = std::get_if<Meals>(&definition.replace_what))
    for (const Meal& meal : *meals) add({meal.what}, meal.with, meal.y_offset);
  else if (const Names& what = std::get<Names>(definition.replace_what); !what.empty())
    add(what, definition.replace_with, definition.replace_offset);
  return forage;
}

ObjectProperties properties_of(const MobKind& kind) {
  return {
      .hp_max = to_int(std::ceil(kind.hp_max)),
      .physical = true,
      .collisionbox = kind.collisionbox,
      .selectionbox = kind.selectionbox,
      .stepheight = kind.stepheight,
      .visual = kind.visual,
      .mesh = kind.mesh,
      .visual_size = kind.visual_size,
      .makes_footstep_sound = kind.makes_footstep_sound,
  };
}

}  // namespace

MobKind::MobKind(Mobs& mobs, std::string_view name, MobDefinition definition)
    : MobDefinition(std::move(definition)),
      mobs(mobs),
      core(mobs.core),
      name(name),
      family(family_of(name)),
      flight_medium(core.content.node_set(fly_in)),
      favoured_nodes(stay_near ? &core.content.node_set(stay_near->nodes) : nullptr),
      harmful_liquids(harmful_liquids_of(core.content, *this)),
      forage(forage_of(core.content, *this)) {
  const double difficulty = mobs.settings.difficulty;
  // Health never scales below 1: an hp_max of 5 at a difficulty of 0.1 would be 0.5 and becomes 1.
  hp_min = std::max(1.0, hp_min * difficulty);
  hp_max = std::max(1.0, hp_max * difficulty);
  damage = std::max(0.0, damage * difficulty);
  attack_monsters = attack_monsters || attacks_monsters;
  // After this the optional always holds a box, which update_looks relies on.
  selectionbox = selectionbox.value_or(collisionbox);
  dogshoot_count2_max = dogshoot_count2_max.value_or(dogshoot_count_max);
  explosion_damage_radius = explosion_damage_radius.value_or(2 * explosion_radius);
}

void Mobs::register_mob(std::string_view name, MobDefinition definition) {
  const MobKind& kind = kinds_.emplace_back(*this, registered_name(name), std::move(definition));
  spawning_mobs.insert(kind.name);
  core.register_entity(name, {.initial_properties = properties_of(kind), .create = entity_of<Mob>(kind)});
}

}  // namespace loam::mobs
