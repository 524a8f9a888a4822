// Building, splitting and reading plain text. Letters and white space are those of ASCII, whatever the locale.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loam {

using Names = std::vector<std::string>;

/// Up to 14 significant digits, and no decimal point in a whole number.
std::string number_text(double number);
std::string fixed_text(double number, int decimals);

namespace detail {
inline void append(std::string& text, std::string_view piece) { text += piece; }
inline void append(std::string& text, char piece) { text += piece; }
inline void append(std::string& text, std::integral auto piece) { text += std::to_string(piece); }
inline void append(std::string& text, double piece) { text += number_text(piece); }
}  // namespace detail

/// Texts, characters and numbers, one after the other: concat(name, " digs ", 3, " nodes").
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string text;
  (detail::append(text, pieces), ...);
  return text;
}

template <class Range>
std::string join(const Range& pieces, std::string_view separator) {
  std::string text;
  std::string_view between;
  for (const auto& piece : pieces) {
    text += between;
    detail::append(text, piece);
    between = separator;
  }
  return text;
}

/// A finite decimal number with nothing but white space around it. "nan" and "inf" are not numbers.
std::optional<double> parse_number(std::string_view text);
/// Likewise, when the number is whole and an int can hold it.
std::optional<int> parse_int(std::string_view text);
/// "y", "yes" or "true" in any case, or a number other than 0.
bool is_yes(std::string_view text);

constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_word_character(char c) { return is_letter(c) || is_digit(c) || c == '_'; }
constexpr bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

enum class EmptyPieces { drop, keep };

Names split(std::string_view text, std::string_view separator, EmptyPieces empty = EmptyPieces::drop);
/// Split at each line feed, each line without the carriage returns that end it, as where the file was written with
/// "\r\n": to a reader they are blanks at the end of the line, and a line written back ends in none, so that it reads
/// the same again. A text that ends with a line feed gives a last empty line, which `EmptyPieces::drop` drops with the
/// rest.
Names lines(std::string_view text, EmptyPieces empty = EmptyPieces::drop);
/// A view into `text`.
std::string_view trim(std::string_view text);
/// Takes what stands before the first white space from the front of `text`, and trims the rest.
std::string_view take_word(std::string_view& text);
std::string to_lower(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// In double quotes, with backslash escapes for quotes, backslashes and control characters.
std::string quote(std::string_view text);
/// Reads what `quote` wrote from the front of `text`, and moves `text` past it.
std::optional<std::string> take_quoted(std::string_view& text);

}  // namespace loam
