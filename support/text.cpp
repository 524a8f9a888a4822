/*
 * Converts numbers to text and back, cuts text into pieces, and writes and reads quoted strings.
 * The readers of whole numbers and of yes or no rest on `parse_number`, and `replace_all` is a
 * split followed by a join. `trim` and `take_word` return views into the caller's characters,
 * which must outlive the result. The functions that begin with `take_` also advance the view they
 * are given.
 */
#include "support/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace loam {
namespace {

std::string format_number(double number, std::chars_format format, int precision) {
  // Beside those digits, a sign and a point leave room for 89 decimals.
  char buffer[400];  // The largest double has 309 digits.
  return {buffer, std::to_chars(buffer, std::end(buffer), number, format, precision).ptr};
}

/// The character that an escape stands for; `text` begins behind the backslash.
std::optional<char> take_escape(std::string_view& text) {
  if (text.empty()) return {};
  if (is_digit(text[0])) {
    int code = 0;
    // At most three digits are read, so "\0071" gives character 7 and then a plain 1.
    const std::string_view digits = text.substr(0, 3);
    text.remove_prefix(std::from_chars(digits.begin(), digits.end(), code).ptr - digits.begin());
    if (code > 255) return {};
    return static_cast<char>(code);
  }
  const char letter = text[0];
  text.remove_prefix(1);
  switch (letter) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case '"':
    case '\\': return letter;
    default: return {};
  }
}

}  // namespace

std::string number_text(double number) {
  // Zero is set apart because negative zero would come out as "-0".
  return number == 0 ? "0" : format_number(number, std::chars_format::general, 14);
}

std::string fixed_text(double number, int decimals) {
  return format_number(number, std::chars_format::fixed, decimals);
}

std::optional<double> parse_number(std::string_view text) {
  text = trim(text);
  // `from_chars` takes no plus sign, so one is dropped, but not from "+-5", which would then pass
  // as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return {};
  return number;
}

std::optional<int> parse_int(std::string_view text) {
  const auto number = parse_number(text);
  // The bound is the same on both sides, so the lowest result is -2147483647. "1e3" gives 1000.
  if (!number || *number != std::floor(*number) || std::abs(*number) > std::numeric_limits<int>::max()) return {};
  return static_cast<int>(*number);
}

bool is_yes(std::string_view text) {
  const std::string word = to_lower(trim(text));
  return word == "y" || word == "yes" || word == "true" || parse_number(word).value_or(0) != 0;
}

Names split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  Names pieces;
  while (true) {
    const size_t end = separator.empty() ? text.npos : text.find(separator);
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty() || empty == EmptyPieces::keep) pieces.emplace_back(piece);
    // This has to come before the next line, where adding to `npos` would wrap round.
    if (end == text.npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

Names lines(std::string_view text, EmptyPieces empty) {
  // Empty pieces are kept until the carriage returns are gone, because a line of nothing else
  // becomes empty only then.
  Names pieces = split(text, "\n", EmptyPieces::keep);
  for (std::string& line : pieces)
    while (line.ends_with('\r')) line.pop_back();
  if (empty == EmptyPieces::drop) std::erase(pieces, "");
  return pieces;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view take_word(std::string_view& text) {
  const std::string_view word(text.begin(), std::ranges::find_if(text, is_space));
  text = trim(text.substr(word.size()));
  return word;
}

std::string to_lower(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  return lowered;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from, EmptyPieces::keep), to);
}

std::string quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Where char is signed, bytes from 128 up are negative and would count as control characters;
    // this way UTF-8 passes unescaped.
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\')
      quoted += {'\\', c};
    else if (c == '\n')
      quoted += "\\n";
    else if (code < ' ' || code == 127)
      quoted += concat('\\', code / 100, code / 10 % 10, code % 10);
    else
      quoted += c;
  }
  return quoted + '"';
}

std::optional<std::string> take_quoted(std::string_view& text) {
  if (!text.starts_with('"')) return {};
  text.remove_prefix(1);
  std::string plain;
  while (!text.empty()) {
    std::optional<char> c = text[0];
    text.remove_prefix(1);
    if (c == '"') return plain;
    // This consumes the character behind the backslash, so an escaped quote never reaches the test
    // for the closing one.
    if (c == '\\') c = take_escape(text);
    if (!c) return {};
    plain += *c;
  }
  return {};
}

}  // namespace loam
