// The nodes of one block, with a count of each kind so that a search can pass the block by.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/headless/map/block_pos.h"

namespace loam::headless {

/// Copies share their cells until one of them changes.
class BlockCells {
 public:
  struct Kind {
    ContentId id;
    std::uint16_t count;
  };

  explicit BlockCells(const Cells& cells);

  const Cell* data() const { return cells_->data(); }
  Cell operator[](int index) const { return (*cells_)[index]; }
  void set(int index, Cell cell);

  std::span<const Kind> kinds() const { return kinds_; }
  int count(const NodeSet& wanted) const {
    int total = 0;
    for (const Kind kind : kinds_) total += wanted.contains(kind.id) ? kind.count : 0;
    return total;
  }

 private:
  void add_to_count(ContentId id, int change);

  std::shared_ptr<Cells> cells_;
  std::vector<Kind> kinds_;
};

}  // namespace loam::headless
