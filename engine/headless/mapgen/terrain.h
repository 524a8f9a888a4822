// The bare land: for each column its layers of water, soil and stone. It has no caves or overhangs, so nothing in it
// can fall.
#pragma once

#include <span>
#include <vector>

#include "engine/headless/mapgen/biome_table.h"

namespace loam::headless {

/// The terrain of one plot.
class Ground {
 public:
  struct Column {
    /// The y of the highest node of the ground, and of the ground or the sea over it.
    int height, top;
    /// The biome at `height`, and the one at `top`.
    const Biome *biome, *top_biome;
    bool is_cliff;
  };

  const Column& column(int index) const { return columns_[index]; }
  /// Only air lies above.
  int top() const { return top_; }
  ContentId node_at(int column, int y) const;
  /// Sets every cell of the plot's block that starts at `y_min`.
  void fill(int y_min, std::span<Cell, BLOCK_VOLUME> cells) const;

 private:
  friend class Terrain;

  /// Reaches from under the layer before it down to `y_min`.
  struct Layer {
    int y_min;
    ContentId node;
  };

  PerColumn<Column> columns_;
  /// Column after column, each from the sky down to a layer without a floor.
  std::vector<Layer> layers_;
  PerColumn<int> first_layers_;
  int top_ = -MAP_LIMIT;
};

class Terrain {
 public:
  Terrain(const MapgenParams& params, std::span<const BiomeDefinition> biomes, ContentRegistry& content);

  const Geography& geography() const { return geography_; }
  int water_level() const { return water_level_; }

  /// The reference lasts as PlotCache says.
  const Ground& ground(PlotPos plot);
  ContentId node_at(NodePos pos) { return ground(plot_of(pos)).node_at(column_index(pos), pos.y); }

 private:
  Ground build(PlotPos plot) const;
  Ground::Column lay_column(const Site& site, std::vector<Ground::Layer>& layers) const;

  Geography geography_;
  BiomeTable biomes_;
  int water_level_;
  ContentId water_;
  PlotCache<Ground> grounds_;
};

}  // namespace loam::headless
