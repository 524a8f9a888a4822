// The noise that every decoration of the game uses.
#pragma once

#include "engine/api/mapgen.h"

namespace loam::base {

/// Three octaves, with the same spread along every axis.
constexpr NoiseParams even_noise(double offset, double scale, double spread, int seed, double persist) {
  return {offset, scale, {spread, spread, spread}, seed, 3, persist};
}

}  // namespace loam::base
