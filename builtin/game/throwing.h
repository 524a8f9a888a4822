// Throwing an item or an entity.
#pragma once

#include "builtin/core.h"

namespace loam {

struct Throw {
  double speed = 19;
  /// Along the horizontal part of the look direction.
  double accel = -3;
  /// `thrower` is null when that player has left, and `hit` when a node was hit.
  std::function<void(Player* thrower, Vec3 pos, Vec3 throw_direction, Object* hit)> on_impact;
};

/// `name` is a registered entity or item. Only a player throws. Gives the flying object, or null.
Object* item_throw(Core& core, std::string_view name, Object* thrower, Throw how = {});

}  // namespace loam
