// Tables keyed by text. They are ordered, so that walking one gives the same result in every run.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace loam {

template <class Value>
using StringMap = std::map<std::string, Value, std::less<>>;
using StringSet = std::set<std::string, std::less<>>;

/// The fields of a submitted form, of a node's metadata or of an item's.
using Fields = StringMap<std::string>;

/// The value under a key, or null.
template <class Table, class Key>
auto* lookup(Table& table, const Key& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

/// Whether there was an entry to remove.
template <class Table>
bool erase_key(Table& table, std::string_view key) {
  const auto found = table.find(key);
  if (found == table.end()) return false;
  table.erase(found);
  return true;
}

}  // namespace loam
