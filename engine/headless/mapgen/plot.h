// Land is planned in plots: the 16 by 16 columns of nodes that run through one stack of blocks.
#pragma once

#include <array>
#include <memory>

#include "engine/headless/map/block_pos.h"

namespace loam::headless {

inline constexpr int PLOT_AREA = BLOCK_SIDE * BLOCK_SIDE;

/// A value for each column of a plot; x runs fastest.
template <class Value>
using PerColumn = std::array<Value, PLOT_AREA>;

constexpr int column_index(NodePos pos) { return (pos.z & 15) << 4 | (pos.x & 15); }

struct PlotPos {
  int x = 0, z = 0;

  constexpr NodePos node(int column, int y = 0) const {
    return {x * BLOCK_SIDE + (column & 15), y, z * BLOCK_SIDE + (column >> 4)};
  }
  bool operator==(const PlotPos&) const = default;
};

constexpr PlotPos plot_of(NodePos pos) { return {pos.x >> 4, pos.z >> 4}; }

/// Remembers a value for a bounded number of plots. A reference lasts until a plot SIDE or more away is asked for, so
/// a plot and its neighbours can be held together.
template <class Value>
class PlotCache {
 public:
  static constexpr int SIDE = 16;

  template <class Make>
  const Value& get(PlotPos plot, const Make& make) {
    std::unique_ptr<Entry>& entry = entries_[(plot.z & (SIDE - 1)) * SIDE + (plot.x & (SIDE - 1))];
    if (!entry || entry->plot != plot) entry = std::make_unique<Entry>(Entry{plot, make()});
    return entry->value;
  }

 private:
  struct Entry {
    PlotPos plot;
    Value value;
  };

  std::array<std::unique_ptr<Entry>, SIDE * SIDE> entries_;
};

}  // namespace loam::headless
