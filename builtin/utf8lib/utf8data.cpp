#include "builtin/utf8lib/utf8data.h"

#include "support/utf8.h"

namespace loam {
namespace {

std::string encode(int code_point) {
  return {static_cast<char>(0xc0 | code_point >> 6), static_cast<char>(0x80 | (code_point & 0x3f))};
}

/// The alphabet of 32 letters that begins at `from`, and the letter IO, which stands apart.
Fields case_table(int from, int to, int io_from, int io_to) {
  Fields table{{encode(io_from), encode(io_to)}};
  for (int letter = 0; letter < 32; ++letter) table[encode(from + letter)] = encode(to + letter);
  return table;
}

std::string change_case(std::string_view text, const Fields& table, char from_a, char to_a) {
  std::string changed;
  while (!text.empty()) {
    const std::string_view character = utf8::first_character(text);
    text.remove_prefix(character.size());
    if (const std::string* other = lookup(table, character))
      changed += *other;
    else if (const int letter = character[0] - from_a; letter >= 0 && letter < 26)
      changed += static_cast<char>(to_a + letter);
    else
      changed += character;
  }
  return changed;
}

}  // namespace

const Fields utf8_uc_lc = case_table(0x410, 0x430, 0x401, 0x451);
const Fields utf8_lc_uc = case_table(0x430, 0x410, 0x451, 0x401);

std::string utf8::lower(std::string_view text) { return change_case(text, utf8_uc_lc, 'A', 'a'); }
std::string utf8::upper(std::string_view text) { return change_case(text, utf8_lc_uc, 'a', 'A'); }

}  // namespace loam
