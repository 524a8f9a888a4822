/*
 * Works out which slots of the crafting list a form shows, and where. The form's text is searched
 * for list elements, their slots are placed at screen coordinates, and those are rounded to rows
 * and columns counted from the top-left slot. Laying a pattern then goes from such a cell to its
 * slot, and from the slot to a row and column of the full list.
 */
#include "server/shown_grid.h"

#include <algorithm>
#include <cmath>

namespace loam {
namespace {

/// Farther out on the screen than any form reaches; a position past it is no slot.
constexpr double FAR_OUT = 1e6;

struct CraftList {
  double x, y;
  int width, height, start;
};

/// The arguments of a `list[...]` element, if it shows the player's own crafting grid.
std::optional<CraftList> read_craft_list(std::string_view arguments) {
  // Empty pieces are kept so that an element ending in ";" still has five parts; its blank start
  // then means slot 0.
  const Names parts = split(arguments, ";", EmptyPieces::keep);
  if (parts.size() < 4 || parts.size() > 5 || parts[0] != "current_player" || parts[1] != "craft") return {};
  const Names place = split(parts[2], ","), size = split(parts[3], ",");
  if (place.size() != 2 || size.size() != 2) return {};
  const auto x = parse_number(place[0]), y = parse_number(place[1]);
  const auto width = parse_int(size[0]), height = parse_int(size[1]);
  const auto start = parts.size() == 5 && !parts[4].empty() ? parse_int(parts[4]) : std::optional(0);
  if (!x || !y || !width || !height || !start) return {};
  // The bound on the coordinates also keeps the later rounding within what an int can hold.
  if (std::abs(*x) > FAR_OUT || std::abs(*y) > FAR_OUT || *width < 1 || *height < 1 || *start < 0) return {};
  return CraftList{*x, *y, *width, *height, *start};
}

std::vector<CraftList> craft_lists(std::string_view formspec) {
  constexpr std::string_view OPENING = "list[";
  std::vector<CraftList> lists;
  for (size_t at = formspec.find(OPENING); at != formspec.npos; at = formspec.find(OPENING, at + 1)) {
    // "listring[" and "listcolors[" do not match; "mylist[" would be another element.
    if (at > 0 && is_word_character(formspec[at - 1])) continue;
    const size_t begin = at + OPENING.size(), end = formspec.find(']', begin);
    // Without a closing bracket here there is none for later elements either, so the search ends.
    if (end == formspec.npos) break;
    if (const auto list = read_craft_list(formspec.substr(begin, end - begin))) lists.push_back(*list);
  }
  return lists;
}

}  // namespace

ShownGrid::ShownGrid(std::string_view formspec, int slots) {
  struct Placed {
    double x, y;
    int slot;
  };
  // Positions are collected from every element first, since the top-left corner is known only when
  // all have been read.
  std::vector<Placed> placed;
  for (const CraftList& list : craft_lists(formspec))
    for (int cell = 0; cell < list.width * list.height && list.start + cell < slots; ++cell) {
      // Slots are numbered row by row, one unit of the screen apart. In an element 2 wide with
      // start 4, cell 3 is at row 1, column 1 and shows slot 7.
      const int row = cell / list.width, column = cell % list.width;
      placed.push_back({list.x + column, list.y + row, list.start + cell});
    }
  if (placed.empty()) return;

  // Taking a minimum needs at least one element, hence the return above. The left edge and the top
  // may come from different slots.
  const double left = std::ranges::min(placed, {}, &Placed::x).x, top = std::ranges::min(placed, {}, &Placed::y).y;
  for (const auto& [x, y, slot] : placed) {
    // Elements need not line up exactly: with the left edge at 1, a slot at 2.25 is 1.25 away and
    // falls in column 1.
    const int row = static_cast<int>(std::lround(y - top)), column = static_cast<int>(std::lround(x - left));
    // Where two elements show slots in one place, the first is on top.
    if (slot_at(row, column)) continue;
    cells_.push_back({row, column, slot});
    // These are the bounds of all the cells; a place inside them can still lack a slot when
    // elements leave a gap.
    width_ = std::max(width_, column + 1);
    height_ = std::max(height_, row + 1);
  }
}

std::optional<int> ShownGrid::slot_at(int row, int column) const {
  const auto found =
      std::ranges::find_if(cells_, [&](const Cell& cell) { return cell.row == row && cell.column == column; });
  if (found == cells_.end()) return {};
  return found->slot;
}

std::optional<std::vector<Names>> ShownGrid::lay(const std::vector<Names>& pattern, int columns) const {
  std::vector<Names> laid;
  for (size_t row = 0; row < pattern.size(); ++row)
    for (size_t column = 0; column < pattern[row].size(); ++column) {
      const std::optional<int> slot = slot_at(static_cast<int>(row), static_cast<int>(column));
      if (!slot) return {};
      // A slot's place in the list can differ from its place on the screen. Where a form shows
      // slots 0 to 3 as 2 by 2 and the list is 3 wide, the cell at row 1, column 0 is slot 2,
      // which lies in row 0, column 2 of the list. `columns` must not be 0.
      const size_t list_row = *slot / columns;
      // Rows are added as slots need them, filled with empty names, so the result stops at the
      // last row reached.
      if (laid.size() <= list_row) laid.resize(list_row + 1, Names(columns));
      laid[list_row][*slot % columns] = pattern[row][column];
    }
  return laid;
}

std::string grid_size(int width, int height) { return concat(width, " by ", height); }

}  // namespace loam
