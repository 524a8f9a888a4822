// Finds new players a good place to start.
#pragma once

#include "engine/headless/mapgen/decorator.h"

namespace loam::headless {

/// Where the feet go: on dry, level ground under the open sky, near the origin, and among the trees of a mild climate
/// when there are any.
Vec3 search_spawn(Terrain& terrain, Decorator& decorator, const NodeSet& trunks);

}  // namespace loam::headless
