// Names in lists, as the fields of definitions take them: the rows of a recipe, a creature's textures. A
// std::vector<Names> would take a flat {"a", "b"} as the two ends of a range of characters, and Names would take
// {{"a", "b"}} as one name built from such a range: both read past the texts.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/text.h"

namespace loam {

/// Written as a list of lists, {{"a", "b"}, {"c"}}. A flat list does not compile.
struct NameLists : std::vector<Names> {
  NameLists() = default;
  NameLists(std::initializer_list<Names> lists) : std::vector<Names>(lists) {}
  NameLists(std::vector<Names> lists) : std::vector<Names>(std::move(lists)) {}
};

/// Sets of textures, each a list of names: {{"a.png"}, {"b.png"}} is two sets. A flat list, {"a.png", "b.png"}, is
/// one set.
struct TextureSets : NameLists {
  using NameLists::NameLists;
  template <std::convertible_to<std::string>... Name>
  requires(sizeof...(Name) > 0) TextureSets(const Name&... names) : NameLists({Names{std::string(names)...}}) {}
};

/// One set of textures, flat, {"a.png", "b.png"}, or in a list of its own, {{"a.png", "b.png"}}.
struct TextureSet : Names {
  TextureSet() = default;
  TextureSet(Names set) : Names(std::move(set)) {}
  template <std::convertible_to<std::string>... Name>
  requires(sizeof...(Name) > 0) TextureSet(const Name&... names) : Names{std::string(names)...} {}
};

}  // namespace loam
