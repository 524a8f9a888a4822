// Scatters the drops of dug nodes as single items, throws what players drop further, and adds a second item magnet.
#pragma once

#include "builtin/core.h"

namespace loam::drops {

void load(Core& core);

}  // namespace loam::drops
