// The words that follow a verb, read from left to right. Each read throws LineError when it meets something else.
#pragma once

#include <limits>
#include <stdexcept>

#include "engine/headless/players/connection.h"

namespace loam {

inline constexpr size_t MAX_LINE_BYTES = 1 << 20;

/// A line cannot be understood. A verb reads all its words before it acts, so that such a line changes nothing.
struct LineError : std::runtime_error {
  template <class... Pieces>
  explicit LineError(const Pieces&... pieces) : std::runtime_error(concat(pieces...)) {}
};

/// An action is turned down. It ends the line, and is no error.
struct Refused : std::runtime_error {
  template <class... Pieces>
  explicit Refused(const Pieces&... pieces) : std::runtime_error(concat(pieces...)) {}
};

/// "WHAT is outside the map, which reaches from ...": for a place that a line names, or that its words lead to.
std::string outside_the_map(std::string_view what);

/// "expected WHAT, not WORD", with the nearest of `names` as a suggestion.
LineError unexpected(std::string_view word, std::string_view expected, const Names& names = {});

class Words {
 public:
  /// `player` is the current one, if any: what "~" and a missing PLACE stand for.
  Words(std::string_view text, const Player* player) : text_(trim(text)), player_(player) {}

  bool empty() const { return text_.empty(); }
  /// The next word, which stays to be read.
  std::string_view peek() const;
  bool at_position() const { return contains(peek(), ","); }
  bool at_object() const { return text_.starts_with('#'); }
  /// There must be no more.
  void end() const;

  /// `name` is what the verb's usage calls the word.
  std::string_view word(std::string_view name);
  /// All that is left; it may be empty.
  std::string_view rest();
  double number(std::string_view name);
  double number(std::string_view name, double min, double max);
  int integer(std::string_view name, int min, int max = std::numeric_limits<int>::max());

  /// X,Y,Z. Throws Refused when it lies outside the map, so that no verb acts there.
  Vec3 position();
  NodePos cell() { return to_node(position()); }
  /// X,Z, at height 0; the same.
  Vec3 column();
  /// The step to the cell in front of the face; the top when no word is left.
  NodePos face();
  /// #N
  std::uint64_t object_number();
  /// A POS or a detached inventory's name; the current player when no word is left.
  InventoryLocation place();
  /// [PLACE/]LIST:INDEX
  headless::Slot slot();
  /// FIELD=VALUE, up to the end. A value with blanks stands in double quotes.
  Fields fields();

 private:
  const Player& player() const;
  std::optional<double> coordinate(std::string_view text, double Vec3::*axis) const;
  Vec3 coordinates(std::string_view name, std::initializer_list<double Vec3::*> axes);

  std::string_view text_;
  const Player* player_;
};

/// For whatever needs a current player and finds none.
LineError nobody_is_current();

}  // namespace loam
