/*
 * Builds the ground of a plot from its survey and keeps it in a cache. Each column becomes a short
 * run of layers from the sky downward, all in one vector, with the index of each column's first
 * layer beside it. Looking up a node and filling a block both walk down such a run, and rely on
 * its last layer having no floor.
 */
#include "engine/headless/mapgen/terrain.h"

#include <algorithm>
#include <limits>

#include "engine/headless/mapgen/registered_node.h"

namespace loam::headless {
namespace {

// The lowest int, so no y lies below the last layer and a walk down a column ends there.
constexpr int NO_FLOOR = std::numeric_limits<int>::min();
constexpr int USUAL_LAYERS = 6;

}  // namespace

ContentId Ground::node_at(int column, int y) const {
  const Layer* layer = &layers_[first_layers_[column]];
  while (y < layer->y_min) ++layer;
  return layer->node;
}

void Ground::fill(int y_min, std::span<Cell, BLOCK_VOLUME> cells) const {
  for (int column = 0; column < PLOT_AREA; ++column) {
    // Going up one node moves `BLOCK_SIDE` cells on, so a column is written with that stride.
    Cell* const lowest = &cells[index_in_block(PlotPos().node(column))];
    int y = BLOCK_SIDE - 1;
    for (const Layer* layer = &layers_[first_layers_[column]]; y >= 0; ++layer) {
      const Cell cell = {layer->node};
      // The floor is clipped to the block before the subtraction, which would overflow for
      // `NO_FLOOR`. In a block from y = 16, a layer down to 20 fills the offsets 15 to 4; a layer
      // wholly above the block fills none.
      for (const int last = std::max(layer->y_min, y_min) - y_min; y >= last; --y) lowest[y * BLOCK_SIDE] = cell;
    }
  }
}

Terrain::Terrain(const MapgenParams& params, std::span<const BiomeDefinition> biomes, ContentRegistry& content)
    : geography_(params.seed),
      biomes_(biomes, content),
      water_level_(std::clamp(params.water_level, -MAP_LIMIT, MAP_LIMIT)),
      water_(registered_node(content, "mapgen_water_source").value_or(CONTENT_AIR)) {}

const Ground& Terrain::ground(PlotPos plot) {
  return grounds_.get(plot, [&] { return build(plot); });
}

Ground Terrain::build(PlotPos plot) const {
  const PerColumn<Site> sites = geography_.survey(plot);
  Ground ground;
  ground.layers_.reserve(PLOT_AREA * USUAL_LAYERS);
  for (int column = 0; column < PLOT_AREA; ++column) {
    ground.first_layers_[column] = int(ground.layers_.size());
    ground.columns_[column] = lay_column(sites[column], ground.layers_);
    ground.top_ = std::max(ground.top_, ground.columns_[column].top);
  }
  return ground;
}

Ground::Column Terrain::lay_column(const Site& site, std::vector<Ground::Layer>& layers) const {
  BiomeChooser biomes(biomes_, site.climate);
  const int top = std::max(site.height, water_level_);
  const Biome* top_biome = biomes.at(top).biome;
  const Biome* biome = biomes.at(site.height).biome;

  // This must come first: `floor` and `lay_down_to` look at the last layer, which until now
  // belongs to the column before.
  layers.push_back({top + 1, CONTENT_AIR});
  const auto floor = [&] { return layers.back().y_min; };
  // A floor that is not lower changes nothing, so dry land and a depth of 0 need no case of their
  // own. Equal neighbours merge into one layer.
  const auto lay_down_to = [&](int y_min, ContentId node) {
    if (y_min >= floor()) return;
    if (node == layers.back().node)
      layers.back().y_min = y_min;
    else
      layers.push_back({y_min, node});
  };

  // With the ground at -5, the sea at 1 and a water top 1 deep, air ends at 2, the water top fills
  // 1, and water fills 0 to -4.
  lay_down_to(std::max(floor() - top_biome->water_top.depth, site.height + 1), top_biome->water_top.node);
  lay_down_to(site.height + 1, water_);
  if (!site.is_cliff)
    for (const Biome::Cover& soil : {biome->top, biome->filler}) lay_down_to(floor() - soil.depth, soil.node);
  // Each step takes the stone of one biome down to where that choice ends, until one has no floor.
  while (floor() != NO_FLOOR) {
    const BiomeChooser::Choice deeper = biomes.at(floor() - 1);
    lay_down_to(deeper.y_min, deeper.biome->stone);
  }
  return {site.height, top, biome, top_biome, site.is_cliff};
}

}  // namespace loam::headless
