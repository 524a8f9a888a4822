// The lie of the land and its climate: seas, coasts, hills, mountains and rivers, whatever they are made of.
#pragma once

#include "engine/headless/mapgen/noise.h"
#include "engine/headless/mapgen/plot.h"

namespace loam::headless {

/// Both lie mostly between 0 and 100.
struct Climate {
  double heat, humidity;
  bool operator==(const Climate&) const = default;
};

struct Site {
  /// The y of the highest node of the ground.
  int height;
  Climate climate;
  /// Too steep to hold soil.
  bool is_cliff;
};

class Geography {
 public:
  explicit Geography(std::uint64_t seed);

  PerColumn<Site> survey(PlotPos plot) const;

  /// Quick, and close to what a survey would find.
  double height_at(int x, int z) const;
  Climate climate_at(int x, int z) const;

 private:
  std::uint64_t speckle_seed_;
  Noise continents_, hills_, hilliness_, ranges_, ridges_, rivers_, heat_, humidity_;
};

}  // namespace loam::headless
