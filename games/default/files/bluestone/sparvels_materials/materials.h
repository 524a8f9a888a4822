// What pistons are made of: bluestone dust and glue.
#pragma once

#include "builtin/core.h"

namespace loam::sparvels_materials {

void load(Core& core);

}  // namespace loam::sparvels_materials
