// Finding the name that a mistyped one was meant to be.
#pragma once

#include "support/text.h"

namespace loam {

/// A word as a message shows it: in quotes, and cut short when it is long.
std::string cited(std::string_view word);

/// "; did you mean NAME?" with the nearest of `names`, or "" when none is near. "stone" is near "default:stone".
std::string suggestion(std::string_view word, const Names& names);

}  // namespace loam
