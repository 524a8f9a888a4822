// Numbers and texts as bytes, the same on every platform.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/headless/storage/storage.h"

namespace loam::headless {

class ByteWriter {
 public:
  /// Seven bits a byte, the lowest first.
  void number(std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) bytes_ += static_cast<char>(value | 0x80);
    bytes_ += static_cast<char>(value);
  }
  void real(double value) { number(std::bit_cast<std::uint64_t>(value)); }
  void text(std::string_view value) {
    number(value.size());
    bytes_ += value;
  }

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

/// Checks every read, and throws a StorageError saying that `subject` is damaged.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, std::string subject) : rest_(bytes), subject_(std::move(subject)) {}

  std::uint64_t number(std::uint64_t max = UINT64_MAX) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
      require(shift < 64 && !rest_.empty());
      const auto byte = static_cast<std::uint8_t>(rest_.front());
      rest_.remove_prefix(1);
      value |= std::uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) break;
    }
    require(value <= max);
    return value;
  }

  /// How many things follow, each of at least a byte.
  std::size_t count() {
    const std::uint64_t value = number();
    require(value <= rest_.size());
    return value;
  }

  double real() {
    const auto value = std::bit_cast<double>(number());
    require(!std::isnan(value));
    return value;
  }

  std::string_view text() {
    const std::size_t size = count();
    const std::string_view value = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return value;
  }

  void finish() const { require(rest_.empty()); }

  void require(bool condition) const {
    if (!condition) throw StorageError(subject_ + " is damaged");
  }

 private:
  std::string_view rest_;
  std::string subject_;
};

}  // namespace loam::headless
