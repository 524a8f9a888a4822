/*
 * Reads the words after a verb from left to right, shortening one view of the line as each is
 * taken. The typed reads get their text from word(), turn it into a value, and throw a LineError
 * that cites the text when it does not fit. Places and slots are put together from these simpler
 * reads. What word(), peek() and rest() return are views, so the line's own text must outlive
 * them.
 */
#include "server/words.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/api/map.h"
#include "server/suggestion.h"

namespace loam {

std::string outside_the_map(std::string_view what) {
  return concat(what, " is outside the map, which reaches from ", -MAP_LIMIT, " to ", MAP_LIMIT);
}

LineError unexpected(std::string_view word, std::string_view expected, const Names& names) {
  return LineError("expected ", expected, ", not ", cited(word), suggestion(word, names));
}

LineError nobody_is_current() { return LineError("expected a current player; `join NAME` or `as NAME` first"); }

// The player is asked for only when a word needs one, so a line with neither `~` nor a missing
// PLACE can be read while nobody is current.
const Player& Words::player() const {
  if (!player_) throw nobody_is_current();
  return *player_;
}

std::string_view Words::peek() const {
  // take_word shortens the view it is given, so it gets a copy here and text_ stays whole.
  std::string_view text = text_;
  return take_word(text);
}

void Words::end() const {
  if (!empty()) throw unexpected(peek(), "the end of the line");
}

std::string_view Words::word(std::string_view name) {
  if (empty()) throw LineError("expected ", name);
  return take_word(text_);
}

// Leaves the text empty, so a later empty() is true and end() passes.
std::string_view Words::rest() { return std::exchange(text_, {}); }

double Words::number(std::string_view name) {
  const std::string expected = concat(name, " (a number)");
  // The full description goes to word() as the name, so a missing word and a malformed one are
  // reported in the same terms.
  const std::string_view text = word(expected);
  if (const auto value = parse_number(text)) return *value;
  throw unexpected(text, expected);
}

double Words::number(std::string_view name, double min, double max) {
  const std::string expected = concat(name, " (a number from ", min, " to ", max, ')');
  const std::string_view text = word(expected);
  // Both bounds are included. A NaN would fail both comparisons and so be turned down.
  if (const auto value = parse_number(text); value && *value >= min && *value <= max) return *value;
  throw unexpected(text, expected);
}

int Words::integer(std::string_view name, int min, int max) {
  // The largest int is the default and means no upper limit, so the message leaves it out: `from
  // 1`, but `from 0 to 255`.
  const std::string limit = max == std::numeric_limits<int>::max() ? "" : concat(" to ", max);
  const std::string expected = concat(name, " (a whole number from ", min, limit, ')');
  const std::string_view text = word(expected);
  if (const auto value = parse_int(text); value && *value >= min && *value <= max) return *value;
  throw unexpected(text, expected);
}

std::optional<double> Words::coordinate(std::string_view text, double Vec3::*axis) const {
  if (!text.starts_with('~')) return parse_number(text);
  // `~` alone is an offset of 0. At x 10, `~-2` parses `-2` and gives 8.
  const std::optional<double> offset = text == "~" ? 0 : parse_number(text.substr(1));
  if (!offset) return {};
  return player().get_pos().*axis + *offset;
}

Vec3 Words::coordinates(std::string_view name, std::initializer_list<double Vec3::*> axes) {
  const std::string_view text = word(name);
  // Empty pieces count, so that `1,,3` is three pieces and cannot pass for X,Z.
  const Names parts = split(text, ",", EmptyPieces::keep);
  if (parts.size() != axes.size()) throw unexpected(text, name);
  Vec3 pos;
  auto part = parts.begin();
  for (const auto axis : axes) {
    const auto value = coordinate(*part++, axis);
    // An infinite or NaN coordinate counts as a malformed word and gives a LineError, while a
    // finite one that is too far out is Refused below.
    if (!value || !std::isfinite(*value)) throw unexpected(text, name);
    pos.*axis = *value;
  }
  // Tested on the finished position, so an offset such as `~5` that leads over the edge is caught
  // as well.
  if (!is_valid_pos(pos)) throw Refused(outside_the_map(cited(text)));
  return pos;
}

Vec3 Words::position() { return coordinates("POS (X,Y,Z)", {&Vec3::x, &Vec3::y, &Vec3::z}); }

Vec3 Words::column() { return coordinates("X,Z", {&Vec3::x, &Vec3::z}); }

NodePos Words::face() {
  // As in FACE_NEIGHBOURS, with the axis' name beside each of top and bottom.
  constexpr std::string_view NAMES[][2] = {{"+x", "+x"},     {"-x", "-x"}, {"top", "+y"},
                                           {"bottom", "-y"}, {"+z", "+z"}, {"-z", "-z"}};
  const std::string_view text = empty() ? "top" : word("FACE");
  // The index found in NAMES is used in FACE_NEIGHBOURS, so the two must keep the same order.
  for (size_t side = 0; side < std::size(NAMES); ++side)
    if (std::ranges::count(NAMES[side], text) != 0) return FACE_NEIGHBOURS[side];
  throw unexpected(text, "FACE (top or +y, bottom or -y, +x, -x, +z or -z)");
}

std::uint64_t Words::object_number() {
  constexpr std::string_view EXPECTED = "#N (an object's number)";
  const std::string_view text = word(EXPECTED);
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), number);
  // All three tests are needed: `12` lacks the sign, `#` alone or too large a number sets `error`,
  // and `#12x` stops before the end.
  if (text[0] != '#' || error != std::errc() || end != text.end()) throw unexpected(text, EXPECTED);
  return number;
}

InventoryLocation Words::place() {
  if (empty()) return InventoryLocation::of_player(player().name());
  // A comma marks the cell of a node; any other word is taken as the name of a detached inventory.
  return at_position() ? InventoryLocation::of_node(cell()) : InventoryLocation::detached(word("PLACE"));
}

headless::Slot Words::slot() {
  constexpr std::string_view EXPECTED = "SLOT ([PLACE/]LIST:INDEX, counted from 1)";
  const std::string_view text = word(EXPECTED);
  const size_t slash = text.rfind('/');
  // Without a slash, npos + 1 wraps to 0, so `within` is the whole word and `where` stays empty.
  const std::string_view where = slash == text.npos ? "" : text.substr(0, slash), within = text.substr(slash + 1);
  const size_t colon = within.rfind(':');
  // An unreadable index becomes 0, which the test for less than 1 below turns down.
  const int index = parse_int(within.substr(colon + 1)).value_or(0);
  if (slash == 0 || colon == 0 || colon == within.npos || index < 1) throw unexpected(text, EXPECTED);
  // `1,2,3/main:4` gives the node at 1,2,3, list `main` and index 3, since slots are typed from 1
  // and kept from 0. An empty `where` makes place() choose the current player, who is passed on so
  // that `~` works here too.
  return {Words(where, player_).place(), std::string(within.substr(0, colon)), index - 1};
}

Fields Words::fields() {
  Fields fields;
  while (!empty()) {
    const std::string_view next = peek();
    const size_t equals = next.find('=');
    if (equals == 0 || equals == next.npos) throw unexpected(next, "FIELD=VALUE or FIELD=\"SOME WORDS\"");
    // A FIELD given twice reaches the same entry, so the last value stands.
    std::string& value = fields[std::string(next.substr(0, equals))];
    if (!next.substr(equals + 1).starts_with('"')) {
      value = take_word(text_).substr(equals + 1);
      continue;
    }
    // peek() stops at a blank and may have seen only part of a quoted value, so the text is cut
    // just before the opening quote and the value is read from the line itself.
    text_.remove_prefix(equals + 1);
    const auto quoted = take_quoted(text_);
    if (!quoted) throw LineError("expected a closing quote after ", cited(next.substr(0, equals)));
    value = *quoted;
    // Restores what the other reads rely on: the text begins with a word, or is empty at the end
    // of the line.
    text_ = trim(text_);
  }
  return fields;
}

}  // namespace loam
