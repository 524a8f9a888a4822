// The wooden fence.
#pragma once

#include "builtin/core.h"

namespace loam::fences {

void load(Core& core);

}  // namespace loam::fences
