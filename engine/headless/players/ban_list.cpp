/*
 * Keeps the banned names in memory and writes the whole set to the world's storage after a change.
 * Only names are stored; an address is worked out from its name whenever one is shown or searched
 * for.
 */
#include "engine/headless/players/ban_list.h"

#include <algorithm>

#include "engine/headless/players/credentials.h"
#include "engine/headless/world_facts.h"

namespace loam::headless {
namespace {
std::string description_of(std::string_view name) { return concat(address_of(name), '|', name); }
}  // namespace

BanList::BanList(Storage& storage) : storage_(storage) {
  const Record saved = load_fact(storage, "bans");
  // Saved entries that are not text are skipped.
  for (const Record& entry : saved.items())
    if (const auto name = entry.text()) names_.insert(*name);
}

void BanList::add(std::string_view name) {
  names_.emplace(name);
  store();
}

bool BanList::remove(std::string_view name_or_address) {
  const auto found = find(name_or_address);
  if (found == names_.end()) return false;
  names_.erase(found);
  store();
  return true;
}

std::string BanList::describe(std::string_view name_or_address) const {
  const auto found = find(name_or_address);
  return found == names_.end() ? "" : description_of(*found);
}

std::string BanList::describe_all() const {
  Names descriptions;
  for (const std::string& name : names_) descriptions.push_back(description_of(name));
  return join(descriptions, ", ");
}

// Addresses are not kept, so each name's is computed in turn until one matches. A valid player
// name holds no ":", while an address does, so the two cannot be mistaken for each other.
StringSet::const_iterator BanList::find(std::string_view name_or_address) const {
  return std::ranges::find_if(
      names_, [&](const std::string& name) { return name == name_or_address || address_of(name) == name_or_address; });
}

void BanList::store() const { store_fact(storage_, "bans", Record::list(names_)); }

}  // namespace loam::headless
