// A registered kind of mob: its definition, and what is worked out from that once for all mobs of the kind.
#pragma once

#include "builtin/core.h"
#include "fauvex/definition.h"

namespace loam::mobs {

class Mobs;

struct MobKind : MobDefinition {
  MobKind(Mobs& mobs, std::string_view name, MobDefinition definition);

  struct Forage {
    const NodeSet& what;
    std::string with;
    double y_offset;
  };

  Mobs& mobs;
  Core& core;
  const std::string name;
  /// Kinds of one family mate: "mobs_animal:sheep" for sheep of every colour.
  const std::string family;
  const NodeSet& flight_medium;
  /// Null without `stay_near`.
  const NodeSet* const favoured_nodes;
  /// The liquids that hurt it; null when none does.
  const NodeSet* const harmful_liquids;
  const std::vector<Forage> forage;
};

}  // namespace loam::mobs
