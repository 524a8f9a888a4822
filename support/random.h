// A small generator (SplitMix64) that gives the same numbers for the same seed on every platform.
#pragma once

#include <cstdint>
#include <iterator>

namespace loam {

class Random {
 public:
  explicit constexpr Random(std::uint64_t seed) : state_(seed) {}

  constexpr std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  /// From 0 up to, but not including, 1.
  constexpr double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

  /// A whole number from `low` to `high`, both included; `low` when there is none.
  constexpr int between(int low, int high) {
    if (high < low) return low;
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>((next() >> 32) * choices >> 32));
  }

  constexpr bool one_in(int chance) { return between(1, chance) == 1; }

  /// `choices` must not be empty.
  template <class Range>
  constexpr const auto& pick(const Range& choices) {
    return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::uint64_t state_;
};

}  // namespace loam
