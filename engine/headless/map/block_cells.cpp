/*
 * Keeps an array of cells that copies share and a tally of its kinds, and changes both on each
 * write.
 */
#include "engine/headless/map/block_cells.h"

#include <algorithm>

namespace loam::headless {

BlockCells::BlockCells(const Cells& cells) : cells_(std::make_shared<Cells>(cells)) {
  for (int start = 0, end = 0; start < BLOCK_VOLUME; start = end) {
    const ContentId id = cells[start].id;
    while (end < BLOCK_VOLUME && cells[end].id == id) ++end;
    add_to_count(id, end - start);
  }
}

void BlockCells::set(int index, Cell cell) {
  if (cells_.use_count() > 1) cells_ = std::make_shared<Cells>(*cells_);
  // The new kind is counted first, so replacing the sole node of a kind with its like never drops
  // the entry.
  add_to_count(cell.id, 1);
  add_to_count((*cells_)[index].id, -1);
  (*cells_)[index] = cell;
}

void BlockCells::add_to_count(ContentId id, int change) {
  auto kind = std::ranges::find(kinds_, id, &Kind::id);
  if (kind == kinds_.end()) kind = kinds_.insert(kind, {id, 0});
  kind->count += change;
  if (kind->count == 0) kinds_.erase(kind);
}

}  // namespace loam::headless
