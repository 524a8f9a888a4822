// Walking UTF-8 text by characters. A byte that belongs to no well-formed character counts as one by itself.
#pragma once

#include <string_view>

namespace loam::utf8 {

/// The bytes of the first character; empty only for an empty text.
std::string_view first_character(std::string_view text);

/// The longest beginning of at most `max_bytes` that splits no character.
std::string_view truncate(std::string_view text, size_t max_bytes);

}  // namespace loam::utf8
