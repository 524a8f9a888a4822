// Buckets: using an empty one scoops up a liquid source, and placing a full one pours it out.
#pragma once

#include "builtin/core.h"

namespace loam::bucket {

void load(Core& core);

}  // namespace loam::bucket
