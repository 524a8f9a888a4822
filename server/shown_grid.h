// The part of a player's crafting grid that a form shows. A client lets its player lay items only there, and so does
// the console.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "support/text.h"

namespace loam {

/// The slots of the player's own "craft" list that the form's `list[current_player;craft;X,Y;W,H;START]` elements
/// show, placed as they are on the screen.
class ShownGrid {
 public:
  /// `slots` is the size of the list: a form may name slots past its end, which show nothing.
  ShownGrid(std::string_view formspec, int slots);

  /// Columns and rows from the top-left slot shown to the bottom-right one; 0 when the form shows none.
  int width() const { return width_; }
  int height() const { return height_; }

  /// The pattern laid from the grid's top-left, as rows of the whole list, which is `columns` wide. Nothing when a
  /// cell of the pattern, empty or not, would lie where the form shows no slot.
  std::optional<std::vector<Names>> lay(const std::vector<Names>& pattern, int columns) const;

 private:
  struct Cell {
    int row, column, slot;
  };
  std::optional<int> slot_at(int row, int column) const;

  std::vector<Cell> cells_;
  int width_ = 0, height_ = 0;
};

/// "3 by 2": columns, then rows.
std::string grid_size(int width, int height);

}  // namespace loam
