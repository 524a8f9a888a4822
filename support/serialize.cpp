/*
 * Writes a Record as text and reads it back. The writer walks the tree depth first and appends to
 * one string. The reader goes forward through a view, cutting what it has taken from the front of
 * rest_, and a failure at any depth passes up as an empty optional. The view does not own the
 * text, which must outlive the reader.
 */
#include <algorithm>
#include <charconv>

#include "support/record.h"
#include "support/text.h"

namespace loam {

class RecordWriter {
 public:
  std::string text = "return ";

  void write(const Record& record) {
    switch (record.kind()) {
      case Record::Kind::nil: text += "nil"; break;
      case Record::Kind::boolean: text += *record.boolean() ? "true" : "false"; break;
      // Reads the member directly, since number() gives nothing for NaN or an infinity.
      case Record::Kind::number: write_number(record.number_); break;
      case Record::Kind::text: text += quote(record.text_); break;
      case Record::Kind::table: write_table(record); break;
    }
  }

 private:
  void write_number(double number) {
    // The shortest form that reads back to the same double takes at most 24 characters, so
    // to_chars has room.
    char buffer[32];
    text.append(buffer, std::to_chars(buffer, std::end(buffer), number).ptr);
  }

  void write_table(const Record& table) {
    text += '{';
    std::string_view between;
    for (const Record& item : table.items()) {
      // Gives an empty text the first time and ", " afterwards; the fields below go on with the
      // same separator.
      text += std::exchange(between, ", ");
      write(item);
    }
    for (const auto& [key, value] : table.fields()) {
      const bool is_word = !key.empty() && !is_digit(key[0]) && std::ranges::all_of(key, is_word_character);
      text += concat(std::exchange(between, ", "), is_word ? key : concat('[', quote(key), ']'), " = ");
      write(value);
    }
    text += '}';
  }
};

namespace {

constexpr int MAX_DEPTH = 64;

class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : rest_(text) {}

  std::optional<Record> read_all() {
    if (take_word() != "return") return {};
    auto record = read_value(0);
    skip_space();
    return rest_.empty() ? record : std::nullopt;
  }

 private:
  std::optional<Record> read_value(int depth) {
    // take skips blanks even when it finds no brace, and from_chars below needs that, as it
    // accepts no leading blank. The outermost table is read at depth 0, so 64 nested tables pass
    // and a 65th is refused, which bounds the recursion.
    if (take('{')) return depth < MAX_DEPTH ? read_table(depth + 1) : std::nullopt;
    if (rest_.starts_with('"')) return take_quoted(rest_);

    double number = 0;
    if (const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), number); error == std::errc{}) {
      rest_.remove_prefix(end - rest_.begin());
      return number;
    }
    const std::string_view word = take_word();
    if (word == "true" || word == "false") return word == "true";
    if (word == "nil") return Record();
    return {};
  }

  std::optional<Record> read_table(int depth) {
    Record table = Record::table();
    while (!take('}')) {
      const auto key = take_key();
      auto value = read_value(depth);
      if (!value) return {};
      key ? table.set(*key, std::move(*value)) : table.push_back(std::move(*value));
      // A comma may stand before the closing brace, so {1, 2,} is read, but {1 2} gives nothing.
      if (!take(',') && !rest_.starts_with('}')) return {};
    }
    return table;
  }

  /// `word =` or `["text"] =`; otherwise nothing is taken.
  std::optional<std::string> take_key() {
    const std::string_view start = rest_;
    std::optional<std::string> key;
    if (take('[')) {
      key = take_quoted(rest_);
      if (!take(']')) key.reset();
    } else if (const std::string_view word = take_word(); !word.empty()) {
      key = word;
    }
    if (key && take('=')) return key;
    // What looked like a key may be a value: in {true, 1} the word true has no = after it, so it
    // is put back for read_value.
    rest_ = start;
    return {};
  }

  std::string_view take_word() {
    skip_space();
    const std::string_view word(rest_.begin(), std::ranges::find_if_not(rest_, is_word_character));
    rest_.remove_prefix(word.size());
    return word;
  }

  bool take(char wanted) {
    skip_space();
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void skip_space() {
    while (!rest_.empty() && is_space(rest_[0])) rest_.remove_prefix(1);
  }

  std::string_view rest_;
};

}  // namespace

std::string serialize(const Record& record) {
  RecordWriter writer;
  writer.write(record);
  // A member of a local is not moved implicitly; without std::move the whole text would be copied.
  return std::move(writer.text);
}

std::optional<Record> deserialize(std::string_view text) { return RecordReader(text).read_all(); }

}  // namespace loam
