// Wool, in the fifteen colours of sheep and dyes.
#pragma once

#include "builtin/core.h"

namespace loam::wool {

void load(Core& core);

}  // namespace loam::wool
