// The first-version generator takes no biomes from the game. It brings its own few, and their trees, all built from
// the "mapgen_" aliases.
#pragma once

#include <vector>

#include "engine/headless/mapgen/decoration.h"

namespace loam::headless {

std::vector<BiomeDefinition> v6_biomes();
std::vector<DecorationPlan> v6_vegetation();

}  // namespace loam::headless
