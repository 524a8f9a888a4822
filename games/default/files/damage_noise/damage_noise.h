// The sound of a player being hurt.
#pragma once

#include "builtin/core.h"

namespace loam::damage_noise {

class DamageNoise {
 public:
  explicit DamageNoise(Core& core);

  /// By player name: the hit points at the last server step.
  StringMap<int> damage;
};

}  // namespace loam::damage_noise
