// A rule for where, when and how often a kind of mob appears.
#pragma once

#include "engine/api/map.h"
#include "fauvex/mob.h"

namespace loam::mobs {

/// The setting named after the mob, "chance,count", takes the place of `chance` and `active_object_count`.
struct SpawnDefinition {
  std::string name;
  /// The mob appears on top of one of these, where one of `neighbors` touches it.
  Names nodes = {"group:soil", "group:stone"};
  Names neighbors = {"air"};
  /// Light and height are those of the cell above the node.
  int min_light = 0;
  int max_light = LIGHT_SUN;
  double interval = 30;
  double chance = 5000;
  /// Only while fewer of its kind are around.
  double active_object_count = 1;
  int min_height = -MAP_LIMIT;
  int max_height = MAP_LIMIT;
  /// True: only by day. False: only by night.
  std::optional<bool> day_toggle;
  std::function<void(Mob&, Vec3 pos)> on_spawn;
};

}  // namespace loam::mobs
