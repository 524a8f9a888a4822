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

}  // namespace

// Without a game the stone is the registry's stand-in, which is solid enough to stand on.
BiomeTable::BiomeTable(std::span<const BiomeDefinition> definitions, ContentRegistry& content)
    : bare_{.stone = content.node("mapgen_stone").id} {
  std::set<int, std::greater<>> floors = {std::numeric_limits<int>::min()};
  for (const BiomeDefinition& biome : definitions) {
    biomes_.push_back(resolve(biome, bare_.stone, content));
    if (biome.y_min > -MAP_LIMIT) floors.insert(biome.y_min);
    if (biome.y_max < MAP_LIMIT) floors.insert(biome.y_max + 1);
  }

  for (const int floor : floors) {
    Band& band = bands_.emplace_back(Band{floor});
    const int y = std::max(floor, -MAP_LIMIT);
    for (size_t index = 0; index < definitions.size(); ++index)
      if (const BiomeDefinition& biome = definitions[index]; y >= biome.y_min && y <= biome.y_max)
        band.candidates.push_back({{biome.heat_point, biome.humidity_point}, &biomes_[index]});
  }
}

BiomeTable::Choice BiomeTable::choose(Climate climate, int y) const {
  const Band& band = *std::ranges::find_if(bands_, [y](const Band& each) { return y >= each.y_min; });
  const Biome* nearest = &bare_;
  double least = std::numeric_limits<double>::infinity();
  for (const auto& [point, biome] : band.candidates) {
    const double heat = point.heat - climate.heat, humidity = point.humidity - climate.humidity;
    if (const double distance = heat * heat + humidity * humidity; distance < least) {
      least = distance;
      nearest = biome;
    }
  }
  return {nearest, band.y_min};
}

}  // namespace loam::headless
