#include "sethome/homes_file.h"

#include <algorithm>

#include "support/position_text.h"
#include "support/text.h"

namespace loam::sethome {
namespace {

/// A run of characters that are no white space, and the one character that ends it.
struct Word {
  std::string_view text;
  char end;
};

/// Where white space follows white space, an empty word stands between.
std::vector<Word> ended_words(std::string_view text) {
  std::vector<Word> words;
  for (size_t start = 0, at = 0; at < text.size(); ++at) {
    if (!is_space(text[at])) continue;
    words.push_back({text.substr(start, at - start), text[at]});
    start = at + 1;
  }
  return words;
}

bool is_name_at_line_end(const Word& word) {
  const auto is_name_character = [](char c) { return is_word_character(c) || c == '-'; };
  return (word.end == '\n' || word.end == '\r') && !word.text.empty() &&
         std::ranges::all_of(word.text, is_name_character);
}

}  // namespace

StringMap<Vec3> parse_homes(std::string_view text) {
  StringMap<Vec3> homes;
  const std::vector<Word> words = ended_words(text);
  for (size_t at = 0; at + 3 < words.size(); ++at) {
    const Word &x = words[at], &y = words[at + 1], &z = words[at + 2], &name = words[at + 3];
    const bool has_runs = !x.text.empty() && !y.text.empty() && !z.text.empty();
    if (!has_runs || x.end != ' ' || y.end != ' ' || !is_name_at_line_end(name)) continue;
    // The entry uses up its words, even when they are no position: the next begins on the following line.
    at += 3;
    // An entry that is no position takes away what an earlier line gave that name.
    if (const auto pos = string_to_pos(concat(x.text, ' ', y.text, ' ', z.text)))
      homes[std::string(name.text)] = *pos;
    else
      erase_key(homes, name.text);
  }
  return homes;
}

}  // namespace loam::sethome
