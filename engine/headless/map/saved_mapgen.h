// The generator and the seed stay with a world.
#pragma once

#include <optional>

#include "engine/api/mapgen.h"

namespace loam::headless {

class Storage;

/// Nothing for a new world.
std::optional<MapgenParams> load_mapgen_params(Storage& storage);
void store_mapgen_params(Storage& storage, const MapgenParams& params);

}  // namespace loam::headless
