// Catalogs of key = value lines, and putting arguments into a translated text.
#pragma once

#include "support/string_map.h"
#include "support/text.h"

namespace loam {

/// "@1" or "@(1)" stands for the first argument, and "@@1" for the text "@1".
inline constexpr char INSERTION_CHAR = '@';

/// A reference beyond the given arguments stays as written.
std::string insert_arguments(std::string_view text, const Names& arguments);

/// Lines that begin with "#" or hold no "=" are skipped. "\=" is an equals sign, "\n" a line break.
Fields parse_plain_catalog(std::string_view text);

/// A code becomes a file name, so it must not lead out of its directory.
constexpr bool is_language_code(std::string_view code) { return code.find_first_of("/\\") == code.npos; }

}  // namespace loam
