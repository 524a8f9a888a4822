// Throwing snow.
#pragma once

#include "builtin/core.h"

namespace loam::base {

/// Nodes a second at the throw, and the downward acceleration.
inline constexpr double snowball_VELOCITY = 19;
inline constexpr double snowball_GRAVITY = 9;

/// An `on_use` that throws one item of the stack as a snowball. A throw whose spawn is refused uses up nothing.
HandResult snow_shoot_snowball(Core& core, ItemStack stack, Object* thrower, const PointedThing& pointed);

}  // namespace loam::base
