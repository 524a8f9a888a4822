// What a tool does to nodes and to objects.
#pragma once

#include <map>
#include <optional>

#include "engine/api/groups.h"
#include "support/string_map.h"

namespace loam {

/// How a tool digs the nodes of one group.
struct GroupCapability {
  /// Seconds, by the node's rating in the group. A rating without a time cannot be dug.
  std::map<int, double> times;
  /// How many nodes of level `maxlevel` the tool lasts; three times as many for each level less. 0: it never wears.
  int uses = 20;
  /// The highest `level` group that it digs.
  int maxlevel = 1;
};

/// The oldest way to describe a tool. An engine that knows it finds it in ToolCapabilities::flat.
struct FlatToolFields {
  std::optional<double> full_punch_interval;
  std::optional<double> basetime, dt_weight, dt_crackiness, dt_crumbliness, dt_cuttability;
  std::optional<double> basedurability, dd_weight, dd_crackiness, dd_crumbliness, dd_cuttability;
};

struct ToolCapabilities {
  /// Seconds that a punch needs to wind up.
  double full_punch_interval = 1.4;
  int max_drop_level = 1;
  StringMap<GroupCapability> groupcaps;
  Groups damage_groups;
  std::optional<FlatToolFields> flat;
};

struct DigParams {
  bool diggable = false;
  double time = 0;
  int wear = 0;
};

}  // namespace loam
