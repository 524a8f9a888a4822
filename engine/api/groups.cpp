/*
 * Keeps named ratings in a vector sorted by name, each name once; equality compares the vectors
 * entry by entry, so it relies on that order.
 */
#include "engine/api/groups.h"

#include <algorithm>

#include "support/vector.h"

namespace loam {

Groups::Groups(std::initializer_list<Entry> entries) {
  // Of duplicate names the last value wins.
  for (const Entry& entry : entries) set(entry.name, entry.value);
}

bool Groups::has(std::string_view name) const { return std::ranges::find(entries_, name, &Entry::name) != end(); }

double Groups::value(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == end() ? 0 : found->value;
}

int Groups::rating(std::string_view name) const { return to_int(value(name)); }

void Groups::set(std::string_view name, double value) {
  // The first entry not below `name` is either its own, to overwrite, or the place where inserting
  // keeps the order.
  const auto place = std::ranges::lower_bound(entries_, name, std::less<>(), &Entry::name);
  if (place != end() && place->name == name)
    place->value = value;
  else
    entries_.emplace(place, name, value);
}

Groups Groups::with(const Groups& more) const {
  Groups sum = *this;
  for (const Entry& entry : more) sum.set(entry.name, entry.value);
  return sum;
}

}  // namespace loam
