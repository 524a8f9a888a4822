// What stands on the terrain. Each plot chooses the decorations that have their foot in it, and is then covered by
// the parts of its own and of its neighbours' that lie over it, so a tree is whole whichever block is made first.
#pragma once

#include "engine/headless/mapgen/decoration.h"

namespace loam::headless {

/// The decorations and the dust over one plot.
struct Overlay {
  struct Piece {
    int y;
    Cell cell;
    std::uint8_t column;
    /// Else it fills only air.
    bool force;
  };

  /// Onto the plot's block that starts at `y_min`.
  void apply(int y_min, std::span<Cell, BLOCK_VOLUME> cells) const;

  std::vector<Piece> pieces;
  /// The y of the highest node that is not air, the terrain included: of each column, and of them all.
  PerColumn<int> tops;
  int top;
};

class Decorator {
 public:
  Decorator(std::vector<DecorationPlan> plans, std::uint64_t seed, Terrain& terrain, ContentRegistry& content);

  /// The reference lasts as PlotCache says.
  const Overlay& overlay(PlotPos plot);

 private:
  struct Kind {
    Decoration decoration;
    std::uint64_t seed;
  };
  struct Placement {
    const Decoration* decoration;
    NodePos foot;
    /// Decides its shape.
    Random random;
  };
  /// At most one to a column.
  using Placements = std::vector<Placement>;

  const Placements& placements(PlotPos plot);
  void spread(const Kind& kind, PlotPos plot, Placements& placed, PerColumn<bool>& taken);
  bool has_its_neighbours(const Decoration& decoration, NodePos foot, const Placements& placed);
  Overlay cover(PlotPos plot);

  const ContentRegistry& content_;
  Terrain& terrain_;
  std::vector<Kind> kinds_;
  PlotCache<Placements> placements_;
  PlotCache<Overlay> overlays_;
};

}  // namespace loam::headless
