// Scatters a dead player's inventory around the body.
#pragma once

#include "builtin/core.h"

namespace loam::dropondie {

void load(Core& core);

}  // namespace loam::dropondie
