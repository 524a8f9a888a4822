// Help for someone who types: what a word may become, and what of a line may be remembered.
#pragma once

#include "builtin/core.h"

namespace loam {

struct Completion {
  /// The length of the unfinished word.
  size_t typed = 0;
  /// In order. "sto" gives "default:stone" too.
  Names candidates;
};

/// `line` ends at the cursor.
Completion complete(const Core& core, std::string_view line);

/// The line without whatever may be a password, also behind a mistyped verb or chat command.
std::string history_entry(const Core& core, std::string_view line);

}  // namespace loam
