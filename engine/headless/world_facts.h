// Records that are stored under a name for the world as a whole, such as its clock and its bans.
#pragma once

#include "engine/headless/storage/storage.h"
#include "support/record.h"
#include "support/text.h"

namespace loam::headless {

/// A nil record when none is stored. Throws StorageError when it is damaged.
inline Record load_fact(Storage& storage, std::string_view name) {
  const auto text = storage.load(Storage::NamedTable::world, name);
  if (!text) return {};
  auto record = deserialize(*text);
  if (!record) throw StorageError(concat("The world's record of its ", name, " is damaged"));
  return std::move(*record);
}

inline void store_fact(Storage& storage, std::string_view name, const Record& record) {
  storage.store(Storage::NamedTable::world, name, serialize(record));
}

}  // namespace loam::headless
