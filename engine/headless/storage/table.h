// One table of the database, bytes by key, with the changes that are waiting for the next commit.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/headless/storage/sqlite.h"
#include "support/string_map.h"
#include "support/text.h"

namespace loam::headless {

// Reads see the waiting changes laid over what the file holds, while store and erase touch nothing
// but the map in memory. Writing the changes and forgetting them are two calls, so that a commit
// that fails between them still has everything waiting for the next try.
template <class Key>
class Table {
 public:
  Table(SqlConnection& connection, std::string_view name)
      : select_(connection, concat("SELECT data FROM ", name, " WHERE key = ?")),
        select_keys_(connection, concat("SELECT key FROM ", name, " WHERE key BETWEEN ? AND ?")),
        replace_(connection, concat("REPLACE INTO ", name, " VALUES (?, ?)")),
        delete_(connection, concat("DELETE FROM ", name, " WHERE key = ?")) {}

  std::optional<std::string> load(const Key& key) {
    // An erased key finds its empty entry here and gives nothing, instead of falling through to
    // the row that the file still has.
    if (const auto* change = lookup(waiting_, key)) return *change;
    return load_committed(key);
  }

  std::optional<std::string> load_committed(const Key& key) {
    std::optional<std::string> bytes;
    select_.query([&] { bytes = select_.bytes(); }, key);
    return bytes;
  }

  void store(Key key, std::string_view bytes) { waiting_[std::move(key)] = bytes; }
  void erase(Key key) { waiting_[std::move(key)].reset(); }

  // The file's keys are corrected by the waiting changes: with 1, 3 and 5 in the file, 3 erased
  // and 4 stored, the range 1 to 5 gives 1, 4 and 5.
  std::set<Key> keys_between(Key low, Key high) {
    std::set<Key> keys;
    select_keys_.query([&] { keys.insert(keys.end(), select_keys_.number()); }, low, high);
    for (auto change = waiting_.lower_bound(low); change != waiting_.end() && change->first <= high; ++change) {
      if (change->second)
        keys.insert(change->first);
      else
        keys.erase(change->first);
    }
    return keys;
  }

  void write_changes() {
    for (const auto& [key, bytes] : waiting_) {
      if (bytes)
        replace_.run(key, *bytes);
      else
        delete_.run(key);
    }
  }

  void forget_changes() { waiting_.clear(); }

 private:
  SqlStatement select_, select_keys_, replace_, delete_;
  /// Nothing stands for an erased row.
  std::map<Key, std::optional<std::string>> waiting_;
};

}  // namespace loam::headless
