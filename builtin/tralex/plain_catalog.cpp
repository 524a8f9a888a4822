#include "builtin/tralex/plain_catalog.h"

#include <algorithm>
#include <utility>

namespace loam {
namespace {

struct Reference {
  /// From the insertion character on.
  std::string_view written;
  std::string_view digits;
};

std::optional<Reference> reference_at(std::string_view text) {
  if (!text.starts_with(INSERTION_CHAR)) return {};
  const bool bracketed = text.substr(1).starts_with('(');
  const std::string_view tail = text.substr(1 + bracketed);
  const std::string_view digits(tail.begin(), std::ranges::find_if_not(tail, is_digit));
  if (digits.empty()) return {};
  const bool closed = bracketed && tail.substr(digits.size()).starts_with(')');
  return Reference{text.substr(0, 1 + bracketed + digits.size() + closed), digits};
}

}  // namespace

std::string insert_arguments(std::string_view text, const Names& arguments) {
  std::string result;
  while (!text.empty()) {
    if (const auto escaped = text.starts_with(INSERTION_CHAR) ? reference_at(text.substr(1)) : std::nullopt) {
      result += escaped->written;
      text.remove_prefix(1 + escaped->written.size());
    } else if (const auto reference = reference_at(text)) {
      const int number = parse_int(reference->digits).value_or(0);
      result += number >= 1 && number <= std::ssize(arguments) ? arguments[number - 1] : reference->written;
      text.remove_prefix(reference->written.size());
    } else {
      result += text[0];
      text.remove_prefix(1);
    }
  }
  return result;
}

Fields parse_plain_catalog(std::string_view text) {
  Fields catalog;
  for (const std::string& raw_line : lines(text)) {
    const std::string_view line = trim(raw_line);
    if (line.starts_with('#')) continue;
    std::optional<std::string> key;
    std::string piece;
    for (size_t at = 0; at < line.size(); ++at) {
      if (line[at] == '=' && !key)
        key = std::exchange(piece, {});
      else if (line[at] == '\\' && at + 1 < line.size())
        piece += line[++at] == 'n' ? '\n' : line[at];
      else
        piece += line[at];
    }
    if (key) catalog.emplace(trim(*key), trim(piece));
  }
  return catalog;
}

}  // namespace loam
