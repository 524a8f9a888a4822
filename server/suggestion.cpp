/*
 * Quotes a word for a message and looks for the known name nearest to it. Nearness is an edit
 * distance without regard to case, and the limit grows with the word's length. Both functions
 * share one bound on length, which also limits the work of comparing.
 */
#include "server/suggestion.h"

#include <algorithm>
#include <numeric>

#include "engine/api/item_name.h"
#include "support/utf8.h"

namespace loam {
namespace {

constexpr size_t MAX_WORD_BYTES = 60;

/// How many letters must be added, dropped, changed or swapped with their neighbour.
size_t edit_distance(std::string_view from, std::string_view to) {
  // Three rows of the table are enough: a swap of neighbours looks two rows back, everything else
  // one.
  std::vector<size_t> before_last(to.size() + 1), last(to.size() + 1), row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (size_t i = 1; i <= from.size(); ++i) {
    before_last.swap(last);
    last.swap(row);
    row[0] = i;
    for (size_t j = 1; j <= to.size(); ++j) {
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (from[i - 1] != to[j - 1])});
      // Two letters that changed places cost 1 here, where two changes would cost 2: "sotne" is 1
      // from "stone".
      if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
        row[j] = std::min(row[j], before_last[j - 2] + 1);
    }
  }
  return row.back();
}

}  // namespace

std::string cited(std::string_view word) {
  return concat('"', utf8::truncate(word, MAX_WORD_BYTES), word.size() > MAX_WORD_BYTES ? "...\"" : "\"");
}

std::string suggestion(std::string_view word, const Names& names) {
  if (word.size() > MAX_WORD_BYTES) return "";
  const std::string typed = to_lower(word);
  const std::string* nearest = nullptr;
  // The distance must stay below this: five letters give 5 / 3 + 2 = 3, so two mistakes pass. Each
  // better match lowers it, and of equals the first is kept.
  size_t least = without_prefix(typed).size() / 3 + 2;
  for (const std::string& name : names) {
    const std::string known = to_lower(name);
    // A word typed without a colon is compared with the part of the name after its prefix, so that
    // the prefix does not count as missing letters.
    const size_t distance = edit_distance(typed, contains(typed, ":") ? known : without_prefix(known));
    if (distance >= least) continue;
    least = distance;
    nearest = &name;
  }
  return nearest ? concat("; did you mean ", *nearest, '?') : "";
}

}  // namespace loam
