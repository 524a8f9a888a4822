// A hash table by position for the hottest lookups: one flat array, at most half full. It cannot be walked.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace loam::headless {

template <class Pos>
constexpr std::uint32_t scatter(Pos pos) {
  return static_cast<std::uint32_t>((std::uint64_t(pos.x) * 0x9e3779b97f4a7c15 +
                                     std::uint64_t(pos.y) * 0xc2b2ae3d27d4eb4f +
                                     std::uint64_t(pos.z) * 0xd6e8feb86659fd93) >>
                                    40);
}

/// `Value` is a pointer or a number. Its zero stands for a missing entry, and cannot be stored.
template <class Pos, class Value>
class PositionTable {
 public:
  /// `capacity` is a power of two; the table grows as needed.
  explicit PositionTable(std::size_t capacity) : slots_(capacity), mask_(capacity - 1) {}

  Value find(Pos pos) const { return slots_[slot_for(pos)].value; }

  void set(Pos pos, Value value) {
    if (2 * size_ > mask_) grow();
    Slot& slot = slots_[slot_for(pos)];
    size_ += !slot.value;
    slot = {pos, value};
  }

  void erase(Pos pos) {
    std::size_t gap = slot_for(pos);
    if (!slots_[gap].value) return;
    // Entries that were pushed past the gap move back into it, or they could no longer be found.
    for (std::size_t next = (gap + 1) & mask_; slots_[next].value; next = (next + 1) & mask_) {
      if (((next - scatter(slots_[next].pos)) & mask_) < ((next - gap) & mask_)) continue;
      slots_[gap] = slots_[next];
      gap = next;
    }
    slots_[gap] = {};
    --size_;
  }

 private:
  struct Slot {
    Pos pos;
    Value value = {};
  };

  std::size_t slot_for(Pos pos) const {
    std::size_t index = scatter(pos) & mask_;
    while (slots_[index].value && slots_[index].pos != pos) index = (index + 1) & mask_;
    return index;
  }

  void grow() {
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old)
      if (slot.value) slots_[slot_for(slot.pos)] = slot;
  }

  std::vector<Slot> slots_;
  std::size_t mask_;
  std::size_t size_ = 0;
};

}  // namespace loam::headless
