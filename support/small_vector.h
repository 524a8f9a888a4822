// A list of plain values that allocates nothing while it is short, for queries that run every step.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace loam {

template <class T, std::size_t INLINE>
class SmallVector {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  SmallVector() {}  // Not defaulted, which would zero the buffer.

  void push_back(T value) {
    if (size_ == INLINE) spilled_.assign(buffer_, buffer_ + INLINE);
    if (size_ < INLINE)
      buffer_[size_] = value;
    else
      spilled_.push_back(value);
    ++size_;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* begin() { return size_ <= INLINE ? buffer_ : spilled_.data(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return size_ <= INLINE ? buffer_ : spilled_.data(); }
  const T* end() const { return begin() + size_; }
  const T& operator[](std::size_t index) const { return begin()[index]; }

 private:
  std::size_t size_ = 0;
  std::vector<T> spilled_;
  T buffer_[INLINE];
};

}  // namespace loam
