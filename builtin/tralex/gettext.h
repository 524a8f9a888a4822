// Catalogs in the gettext ".po" format.
#pragma once

#include <map>
#include <memory>

#include "builtin/environment.h"
#include "builtin/tralex/plural_expression.h"
#include "support/string_map.h"

namespace loam::gettext {

/// The translated forms of a message; 0 is the singular or only one.
using Entry = std::map<std::int64_t, std::string>;
/// By message id. A plural id shares the entry of its message id.
using Entries = StringMap<std::shared_ptr<Entry>>;

struct Catalog {
  Entries entries;
  PluralExpression plural_index;
};

/// Throws LoadError at a syntax error.
Entries parse_po(std::string_view text);

/// The catalogs of those languages that have one in the directory, in that order. One that is unreadable, has no
/// headers or has a faulty plural expression is skipped with a warning; a syntax error throws.
std::vector<Catalog> load_catalogs(const Environment& environment, const std::string& directory,
                                   const Names& languages);

}  // namespace loam::gettext
