// The bonus chest that stands here and there on new land. A right-click spills three stacks from it, once.
#pragma once

#include "builtin/core.h"

namespace loam::bonusbox {

void load(Core& core);

}  // namespace loam::bonusbox
