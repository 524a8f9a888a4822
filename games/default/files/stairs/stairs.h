// Stairs of cobble and sandstone, and the quartz slab.
#pragma once

#include "builtin/core.h"

namespace loam::stairs {

void load(Core& core);

}  // namespace loam::stairs
