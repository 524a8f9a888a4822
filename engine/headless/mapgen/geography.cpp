#include "engine/headless/mapgen/geography.h"

#include <algorithm>

namespace loam::headless {
namespace {

constexpr NoiseParams field(int seed, double spread, int octaves, double offset = 0, double scale = 1) {
  return {offset, scale, {spread, spread, spread}, seed, octaves, 0.5};
}

/// Above 0 is land.
constexpr NoiseParams CONTINENTS = field(1, 900, 5, 0.35);
constexpr NoiseParams HILLS = field(2, 90, 4);
/// How high the hills are, in nodes.
constexpr NoiseParams HILLINESS = field(3, 400, 1, 10, 10);
/// Above 0 are mountains.
constexpr NoiseParams RANGES = field(4, 650, 2, -0.2);
/// Crests and rivers run where these are 0.
constexpr NoiseParams RIDGES = field(5, 190, 4);
constexpr NoiseParams RIVERS = field(6, 800, 4);
constexpr NoiseParams HEAT = field(7, 800, 6, 54, 52);
constexpr NoiseParams HUMIDITY = field(8, 600, 6, 54, 46);

constexpr double MOUNTAIN_HEIGHT = 62;
constexpr double RIVER_BED = -3;
/// How far single columns stray from their climate, which frays the borders between biomes.
constexpr double CLIMATE_SPECKLE = 1.6;
/// In nodes of rise for each node across.
constexpr double CLIFF_SLOPE = 1.15;

/// The columns from one sample to the next.
constexpr int RELIEF_STEP = 4, CLIMATE_STEP = 8;

/// The height of the plains by how far inland they are. The flat at 0 makes shallows and swamps.
constexpr struct {
  double inland, height;
} PROFILE[] = {{-1.2, -32}, {-0.4, -20}, {-0.1, -3}, {-0.04, -0.2}, {0.02, 1}, {0.1, 7}, {0.6, 14}, {1.6, 24}};

double plains_height(double inland) {
  if (inland <= PROFILE[0].inland) return PROFILE[0].height;
  for (size_t next = 1; next < std::size(PROFILE); ++next) {
    const auto &low = PROFILE[next - 1], &high = PROFILE[next];
    if (inland < high.inland)
      return std::lerp(low.height, high.height, (inland - low.inland) / (high.inland - low.inland));
  }
  return std::rbegin(PROFILE)->height;
}

/// Eases from 0 at `low` to 1 at `high`.
double ramp(double value, double low, double high) {
  const double part = std::clamp((value - low) / (high - low), 0., 1.);
  return part * part * (3 - 2 * part);
}

/// A smooth field, worked out at every STEP columns of a plot and interpolated between them.
template <int STEP>
class Lattice {
 public:
  static constexpr int POINTS = BLOCK_SIDE / STEP + 1;

  double& point(int x, int z) { return points_[z][x]; }

  double at(unsigned column) const {
    const unsigned x = column % BLOCK_SIDE, z = column / BLOCK_SIDE;
    const auto mix = [](double a, double b, unsigned at) { return a + (b - a) * (at % STEP) / STEP; };
    const auto along = [&](const double* row) { return mix(row[x / STEP], row[x / STEP + 1], x); };
    return mix(along(points_[z / STEP]), along(points_[z / STEP + 1]), z);
  }

 private:
  double points_[POINTS][POINTS];
};

}  // namespace

Geography::Geography(std::uint64_t seed)
    : speckle_seed_(derive_seed(seed, 0)),
      continents_(CONTINENTS, seed),
      hills_(HILLS, seed),
      hilliness_(HILLINESS, seed),
      ranges_(RANGES, seed),
      ridges_(RIDGES, seed),
      rivers_(RIVERS, seed),
      heat_(HEAT, seed),
      humidity_(HUMIDITY, seed) {}

double Geography::height_at(int x, int z) const {
  const double inland = continents_.at(x, z);
  const double hill_height = 1.5 + std::max(hilliness_.at(x, z), 0.) * ramp(std::abs(inland), 0.03, 0.45);
  double height = plains_height(inland) + hill_height * (hills_.at(x, z) + 0.4);

  if (const double mountains = ramp(ranges_.at(x, z), 0, 0.6) * ramp(inland, 0.05, 0.5); mountains > 0) {
    const double crest = std::max(1 - 0.7 * std::abs(ridges_.at(x, z)), 0.);
    height += MOUNTAIN_HEIGHT * mountains * crest * crest;
  }
  if (height <= RIVER_BED) return height;

  // The higher the land, the wider the valley that a river cuts through it.
  const double valley_width = 0.05 + 0.003 * height;
  return std::lerp(RIVER_BED, height, ramp(std::abs(rivers_.at(x, z)), 0, valley_width));
}

Climate Geography::climate_at(int x, int z) const { return {heat_.at(x, z), humidity_.at(x, z)}; }

PerColumn<Site> Geography::survey(PlotPos plot) const {
  const NodePos corner = plot.node(0);

  // One point more to the east and north, for the slopes.
  Lattice<RELIEF_STEP> height, slope;
  constexpr int POINTS = Lattice<RELIEF_STEP>::POINTS;
  double heights[POINTS + 1][POINTS + 1];
  for (int z = 0; z <= POINTS; ++z)
    for (int x = 0; x <= POINTS; ++x) heights[z][x] = height_at(corner.x + x * RELIEF_STEP, corner.z + z * RELIEF_STEP);
  for (int z = 0; z < POINTS; ++z)
    for (int x = 0; x < POINTS; ++x) {
      const double here = height.point(x, z) = heights[z][x];
      slope.point(x, z) = vector::length({heights[z][x + 1] - here, 0, heights[z + 1][x] - here}) / RELIEF_STEP;
    }

  Lattice<CLIMATE_STEP> heat, humidity;
  for (int z = 0; z < heat.POINTS; ++z)
    for (int x = 0; x < heat.POINTS; ++x) {
      const Climate climate = climate_at(corner.x + x * CLIMATE_STEP, corner.z + z * CLIMATE_STEP);
      heat.point(x, z) = climate.heat;
      humidity.point(x, z) = climate.humidity;
    }

  Random random(seed_at(speckle_seed_, plot.x, 0, plot.z));
  const auto speckle = [&] { return (random.fraction() - 0.5) * CLIMATE_SPECKLE; };
  PerColumn<Site> sites;
  for (int column = 0; column < PLOT_AREA; ++column)
    sites[column] = {.height = nearest_cell(height.at(column)),
                     .climate = {heat.at(column) + speckle(), humidity.at(column) + speckle()},
                     .is_cliff = slope.at(column) > CLIFF_SLOPE};
  return sites;
}

}  // namespace loam::headless
