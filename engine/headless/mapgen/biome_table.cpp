/*
 * Cuts the heights into bands, at the places where the set of competing biomes can change, and
 * lists the biomes of each beside their climate points. A column's chooser then walks the bands
 * downwards and searches for the nearest point again only when it meets a different set of points.
 * The winner is kept as an index, so a band's biomes and its contest must stay in the same order.
 */
#include "engine/headless/mapgen/biome_table.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/headless/mapgen/registered_node.h"

namespace loam::headless {
namespace {

Biome resolve(const BiomeDefinition& biome, ContentId plain_stone, ContentRegistry& content) {
  const auto cover = [&](std::string_view name, int depth) {
    const auto node = registered_node(content, name);
    return node ? Biome::Cover{*node, std::clamp(depth, 0, MAP_LIMIT)} : Biome::Cover{};
  };
  return {.name = biome.name,
          .dust = registered_node(content, biome.node_dust),
          .top = cover(biome.node_top, biome.depth_top),
          .filler = cover(biome.node_filler, biome.depth_filler),
          .water_top = cover(biome.node_water_top, biome.depth_water_top),
          .stone = registered_node(content, biome.node_stone).value_or(plain_stone)};
}

/// The index of the nearest point; 0 when there is none.
size_t nearest(std::span<const Climate> points, Climate climate) {
  size_t best = 0;
  double least = std::numeric_limits<double>::infinity();
  for (size_t index = 0; index < points.size(); ++index) {
    const double heat = points[index].heat - climate.heat, humidity = points[index].humidity - climate.humidity;
    if (const double distance = heat * heat + humidity * humidity; distance < least) {
      least = distance;
      best = index;
    }
  }
  return best;
}

}  // namespace

// Without a game the stone is the registry's stand-in, which is solid enough to stand on.
BiomeTable::BiomeTable(std::span<const BiomeDefinition> definitions, ContentRegistry& content)
    : bare_{.stone = content.node("mapgen_stone").id} {
  // Descending, as the bands are walked from the top. A lone biome from 4 to 10 gives the floors
  // 11, 4 and the lowest int; no y lies below that last one, so the walk in `at` ends there.
  std::set<int, std::greater<>> floors = {std::numeric_limits<int>::min()};
  for (const BiomeDefinition& biome : definitions) {
    biomes_.push_back(resolve(biome, bare_.stone, content));
    if (biome.y_min > -MAP_LIMIT) floors.insert(biome.y_min);
    if (biome.y_max < MAP_LIMIT) floors.insert(biome.y_max + 1);
  }

  for (const int floor : floors) {
    // The lowest int would fall outside a biome that starts at -MAP_LIMIT, so the last band is
    // tested at the map's bottom instead.
    const int y = std::max(floor, -MAP_LIMIT);
    std::vector<Climate> points;
    std::vector<const Biome*> competing;
    for (size_t index = 0; index < definitions.size(); ++index) {
      const BiomeDefinition& biome = definitions[index];
      if (y < biome.y_min || y > biome.y_max) continue;
      points.push_back({biome.heat_point, biome.humidity_point});
      // Points into `biomes_`, which the loop above has filled; it must not grow after this.
      competing.push_back(&biomes_[index]);
    }
    // The contest is empty here too, and `nearest` then gives 0, the index of the bare stone.
    if (competing.empty()) competing.push_back(&bare_);
    if (contests_.empty() || contests_.back() != points) contests_.push_back(std::move(points));
    bands_.push_back({floor, contests_.size() - 1, std::move(competing)});
  }
}

void BiomeChooser::decide(size_t contest) {
  last_contest_ = contest;
  winner_ = nearest(table_.contests_[contest], climate_);
}

}  // namespace loam::headless
