// The framework's settings, read once as it loads.
#pragma once

#include "engine/api/settings.h"

namespace loam::mobs {

struct MobSettings {
  explicit MobSettings(const Settings& settings)
      : spawn(settings.get_bool("mobs_spawn").value_or(true)),
        spawn_protected(settings.get_bool("mobs_spawn_protected").value_or(true)),
        peaceful(settings.is_on("only_peaceful_mobs")),
        show_blood(settings.is_on("mobs_disable_blood")),
        show_health(!settings.is_on("mob_show_health")),
        drop_items(settings.get_bool("mobs_drop_items").value_or(true)),
        griefing(settings.get_bool("mobs_griefing").value_or(true)),
        creative(settings.is_on("creative_mode")),
        remove_far(settings.get_bool("remove_far_mobs").value_or(true)),
        difficulty(settings.get_number("mob_difficulty").value_or(1)),
        chance_multiplier(settings.get_number("mob_chance_multiplier").value_or(1)),
        max_objects_per_block(settings.get_number("max_objects_per_block").value_or(99)),
        active_block_range(settings.get_number("active_block_range").value_or(3)) {}

  bool spawn, spawn_protected, peaceful;
  /// These two work against the names of their keys, and existing worlds rely on that.
  bool show_blood, show_health;
  bool drop_items;
  /// Whether mobs may eat, dig and build.
  bool griefing;
  bool creative;
  /// On: a wild mob vanishes when it is unloaded for the second time. Off: when its life timer runs out.
  bool remove_far;
  double difficulty, chance_multiplier, max_objects_per_block, active_block_range;
};

}  // namespace loam::mobs
