/*
 * Turns positions into text and back, and reads an area by cutting it after the first closing
 * parenthesis and handing both halves to string_to_pos. Text that does not fit gives nothing.
 */
#include "support/position_text.h"

#include "support/text.h"

namespace loam {

std::string pos_to_string(Vec3 pos) { return concat('(', pos.x, ',', pos.y, ',', pos.z, ')'); }

std::string pos_to_string(Vec3 pos, int decimals) {
  return concat('(', fixed_text(pos.x, decimals), ',', fixed_text(pos.y, decimals), ',', fixed_text(pos.z, decimals),
                ')');
}

std::optional<Vec3> string_to_pos(std::string_view text) {
  text = trim(text);
  // A text that passes both tests has at least two characters, so size() - 2 cannot wrap below
  // zero.
  if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
  const Names pieces = split(replace_all(text, ",", " "), " ");
  if (pieces.size() != 3) return {};
  const auto x = parse_number(pieces[0]), y = parse_number(pieces[1]), z = parse_number(pieces[2]);
  if (!x || !y || !z) return {};
  return Vec3{*x, *y, *z};
}

std::optional<std::pair<Vec3, Vec3>> string_to_area(std::string_view text) {
  const size_t first_end = text.find(')');
  if (first_end == text.npos) return {};
  const std::string_view second_text = trim(text.substr(first_end + 1));
  const auto first = string_to_pos(text.substr(0, first_end + 1)), second = string_to_pos(second_text);
  // string_to_pos also takes bare numbers, so the second parenthesis is tested here: "(1,2,3)
  // 4,5,6" gives nothing.
  if (!first || !second || !second_text.starts_with('(')) return {};
  return std::pair{*first, *second};
}

}  // namespace loam
