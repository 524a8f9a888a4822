/*
 * Reads the drawing of a schematic line by line and stops with a SchematicError at the first
 * mistake. The parser cuts a line off the text, takes words from its front, and lets the first
 * word choose between a material and a layer. The size must come first, because the rows of a
 * layer are measured against it, and a material must come before the layers that use it. Reading
 * from a file adds only the path to the message.
 */
#include "engine/headless/mapgen/schematic.h"

#include <algorithm>

#include "support/files.h"
#include "support/text.h"

namespace loam::headless {
namespace {

constexpr char EMPTY = '.';

class Parser {
 public:
  // Keeps a view, so the text must outlive the parser.
  explicit Parser(std::string_view text) : rest_(text) {}

  // Moves the result out, so a parser serves for one text; hence the call on an rvalue.
  Schematic parse() && {
    if (!next_line() || take_word(line_) != "size") fail("expected \"size\"");
    schematic_.size_x = take_number(1, Schematic::MAX_SIDE);
    schematic_.size_z = take_number(1, Schematic::MAX_SIDE);
    expect_end_of_line();

    while (next_line()) {
      const std::string_view keyword = take_word(line_);
      if (keyword == "node")
        parse_material();
      else if (keyword == "layer")
        parse_layer();
      else
        fail("expected \"node\" or \"layer\"");
    }
    if (schematic_.layers.empty()) fail("there is no layer");
    return std::move(schematic_);
  }

 private:
  void parse_material() {
    const std::string_view symbol = take_word(line_), node = take_word(line_);
    if (symbol.size() != 1 || !is_word_character(symbol[0]) || node.empty())
      fail("expected a letter or digit and a node's name");
    // A symbol stands for one material, since `find_material` would never get past the first.
    if (find_material(symbol[0])) fail(concat("the symbol ", quote(symbol), " is taken"));

    Schematic::Material material = {symbol[0], std::string(node)};
    while (!line_.empty()) {
      const std::string_view option = take_word(line_);
      if (option == "force")
        material.force = true;
      else if (option == "chance")
        material.chance = take_number(1, Schematic::CERTAIN);
      else
        fail("expected \"force\" or \"chance\"");
    }
    schematic_.materials.push_back(std::move(material));
  }

  void parse_layer() {
    Schematic::Layer layer;
    // No number leaves one repeat, one number fixes the count, and a second raises the upper end:
    // "layer 2 4" gives 2 to 4. "layer 3 2" fails, because the second number may not be below the
    // first.
    if (!line_.empty()) layer.least_repeats = layer.most_repeats = take_number(0, Schematic::MAX_HEIGHT);
    if (!line_.empty()) layer.most_repeats = take_number(layer.least_repeats, Schematic::MAX_HEIGHT);
    expect_end_of_line();
    // A layer that may repeat 0 times still counts as one node high. So the limit on height also
    // bounds the number of layers, and with it the size of the result.
    height_ += std::max(layer.most_repeats, 1);
    if (height_ > Schematic::MAX_HEIGHT) fail(concat("higher than ", Schematic::MAX_HEIGHT, " nodes"));

    for (int z = 0; z < schematic_.size_z; ++z) parse_row(z, layer);
    schematic_.layers.push_back(std::move(layer));
  }

  // Rows come through `next_line` too, so comments and blank lines may stand between them. Empty
  // places leave no spot.
  void parse_row(int z, Schematic::Layer& layer) {
    if (!next_line() || std::ssize(line_) != schematic_.size_x)
      fail(concat("expected a row of ", schematic_.size_x, " symbols"));
    for (int x = 0; x < schematic_.size_x; ++x) {
      if (line_[x] == EMPTY) continue;
      const auto material = find_material(line_[x]);
      if (!material) fail(concat("unknown symbol ", quote(line_.substr(x, 1))));
      layer.spots.push_back({x, z, *material});
    }
  }

  std::optional<int> find_material(char symbol) const {
    const auto found = std::ranges::find(schematic_.materials, symbol, &Schematic::Material::symbol);
    if (found == schematic_.materials.end()) return {};
    return int(found - schematic_.materials.begin());
  }

  /// Passes over comments and blank lines; false at the end of the text.
  bool next_line() {
    while (!rest_.empty()) {
      const std::string_view line = rest_.substr(0, rest_.find('\n'));
      // The last line may lack a newline, and then there is one character less to remove than
      // `size() + 1`.
      rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
      // Skipped lines count too, so that the number in an error matches the file.
      ++line_number_;
      line_ = trim(line.substr(0, line.find('#')));
      if (!line_.empty()) return true;
    }
    return false;
  }

  int take_number(int low, int high) {
    const auto number = parse_int(take_word(line_));
    if (!number || *number < low || *number > high) fail(concat("expected a number from ", low, " to ", high));
    return *number;
  }

  void expect_end_of_line() const {
    if (!line_.empty()) fail("expected the end of the line");
  }

  [[noreturn]] void fail(std::string_view reason) const {
    throw SchematicError(concat("line ", std::max<size_t>(line_number_, 1), ": ", reason));
  }

  // `rest_` starts after the current line; `line_` is what is left of that line once words have
  // been taken from its front.
  std::string_view rest_, line_;
  size_t line_number_ = 0;
  int height_ = 0;
  Schematic schematic_;
};

}  // namespace

Schematic parse_schematic(std::string_view text) { return Parser(text).parse(); }

Schematic read_schematic(const std::string& path) {
  const auto failure = [&](std::string_view reason) {
    return SchematicError(concat("Cannot read the schematic ", path, ": ", reason));
  };
  const FileText file = read_file(path);
  if (!file.text) throw failure(file.error.message());
  // The line number from the parser stays in the message, behind the path.
  try {
    return parse_schematic(*file.text);
  } catch (const SchematicError& error) {
    throw failure(error.what());
  }
}

}  // namespace loam::headless
