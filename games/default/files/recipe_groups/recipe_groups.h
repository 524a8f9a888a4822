// Gives items the groups by which other modules ask for them in recipes. Loaded last, when the items exist.
#pragma once

#include "builtin/core.h"

namespace loam::recipe_groups {

void load(Core& core);

}  // namespace loam::recipe_groups
