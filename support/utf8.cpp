/*
 * Finds where a UTF-8 character ends from the leading one bits of its first byte, and cuts text
 * only at such ends.
 */
#include "support/utf8.h"

#include <algorithm>
#include <bit>

namespace loam::utf8 {

std::string_view first_character(std::string_view text) {
  if (text.empty()) return text;
  const size_t length = std::countl_one(static_cast<unsigned char>(text[0]));
  const auto is_continuation = [](char c) { return (c & 0xc0) == 0x80; };
  // The length is checked against the text before `substr` relies on it.
  const bool well_formed = length >= 2 && length <= 4 && length <= text.size() &&
                           std::ranges::all_of(text.substr(1, length - 1), is_continuation);
  return text.substr(0, well_formed ? length : 1);
}

std::string_view truncate(std::string_view text, size_t max_bytes) {
  size_t end = 0;
  while (end < text.size()) {
    // At least one byte is taken here, so the loop ends.
    const size_t next = end + first_character(text.substr(end)).size();
    if (next > max_bytes) break;
    end = next;
  }
  return text.substr(0, end);
}

}  // namespace loam::utf8
