// The table of the rollback record, with the changes that are waiting for the next commit.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/headless/storage/sqlite.h"
#include "engine/headless/storage/storage.h"

namespace loam::headless {

class RollbackTable {
 public:
  explicit RollbackTable(SqlConnection& connection);

  void store(StoredChange change);
  void erase(std::int64_t id);
  std::vector<StoredChange> near(NodePos min, NodePos max, std::int64_t since, int limit);
  std::vector<StoredChange> by(std::string_view actor, std::int64_t since);
  void expire(std::int64_t before) { expire_before_ = before; }

  void write_changes();
  void forget_changes();

 private:
  /// Those that `wanted` accepts, newest first: the waiting, then what `select` gives of the stored.
  template <class Wanted, class... Values>
  std::vector<StoredChange> collect(std::size_t limit, const Wanted& wanted, SqlStatement& select,
                                    const Values&... values);

  SqlStatement insert_, delete_, select_near_, select_by_, expire_;
  std::int64_t next_id_;
  std::map<std::int64_t, StoredChange> waiting_;
  /// Of stored changes.
  std::set<std::int64_t> erased_;
  std::optional<std::int64_t> expire_before_;
};

}  // namespace loam::headless
