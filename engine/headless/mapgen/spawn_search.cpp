#include "engine/headless/mapgen/spawn_search.h"

#include <algorithm>

#include "engine/headless/map/area.h"

namespace loam::headless {
namespace {

/// Every third plot is considered, out to about 4000 nodes.
constexpr int STRIDE = 3;
constexpr int RINGS = 80;
/// Looking closely at a plot costs as much as a thousand glances.
constexpr int MAX_CLOSE_LOOKS = 24;

/// Above the beaches and below the mountains, in nodes over the sea.
constexpr double LOWEST = 6, HIGHEST = 30;
constexpr double COLDEST = 36, HOTTEST = 68, DRIEST = 54;

/// The first answer that `look` gives for a plot that `promises`, ring by ring around the origin.
std::optional<NodePos> search_outward(const auto& promises, const auto& look) {
  int looks_left = MAX_CLOSE_LOOKS;
  for (int ring = 0; ring <= RINGS; ++ring)
    for (int z = -ring; z <= ring; ++z)
      for (int x = -ring; x <= ring; x += std::abs(z) == ring ? 1 : 2 * ring) {
        const PlotPos plot = {x * STRIDE, z * STRIDE};
        if (!promises(plot.node(0))) continue;
        if (const auto found = look(plot)) return found;
        if (--looks_left == 0) return {};
      }
  return {};
}

/// A node of the ground with nothing on it, and nothing higher than a step around it.
std::optional<NodePos> find_clearing(PlotPos plot, const Ground& ground, const Overlay& overlay) {
  for (int z = 1; z < BLOCK_SIDE - 1; ++z)
    for (int x = 1; x < BLOCK_SIDE - 1; ++x) {
      const int column = column_index({x, 0, z}), height = ground.column(column).height;
      bool is_clear = overlay.tops[column] == height && !ground.column(column).is_cliff;
      NodeArea{{x - 1, 0, z - 1}, {x + 1, 0, z + 1}}.for_each(
          [&](NodePos beside) { is_clear &= std::abs(overlay.tops[column_index(beside)] - height) <= 1; });
      if (is_clear) return plot.node(column, height);
    }
  return {};
}

}  // namespace

Vec3 search_spawn(Terrain& terrain, Decorator& decorator, const NodeSet& trunks) {
  const Geography& geography = terrain.geography();
  const auto is_lowland = [&](NodePos pos) {
    const double height = geography.height_at(pos.x, pos.z) - terrain.water_level();
    return height >= LOWEST && height <= HIGHEST;
  };
  const auto is_mild_lowland = [&](NodePos pos) {
    const Climate climate = geography.climate_at(pos.x, pos.z);
    return climate.heat >= COLDEST && climate.heat <= HOTTEST && climate.humidity >= DRIEST && is_lowland(pos);
  };
  const auto clearing = [&](PlotPos plot) {
    return find_clearing(plot, terrain.ground(plot), decorator.overlay(plot));
  };
  const auto clearing_by_a_tree = [&](PlotPos plot) {
    const auto is_trunk = [&](const Overlay::Piece& piece) { return trunks.contains(piece.cell.id); };
    return std::ranges::any_of(decorator.overlay(plot).pieces, is_trunk) ? clearing(plot) : std::nullopt;
  };

  std::optional<NodePos> ground = search_outward(is_mild_lowland, clearing_by_a_tree);
  if (!ground) ground = search_outward(is_lowland, clearing);
  if (!ground) ground = NodePos().above(decorator.overlay({}).tops[0]);
  return Vec3(*ground).raised(0.5);
}

}  // namespace loam::headless
