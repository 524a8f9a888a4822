/*
 * Records map changes in memory until they are written, and answers queries from memory and table
 * together. store fills waiting_; erase takes a change out of it or notes the id in erased_.
 * write_changes brings both to the table but leaves them in place, so that a failed commit can be
 * written again. Once the commit stands, forget_changes has to follow before the next query, or
 * collect would find the written changes twice.
 */
#include "engine/headless/storage/rollback_table.h"

#include <algorithm>
#include <cstdint>

#include "engine/headless/map/area.h"

namespace loam::headless {
namespace {

/// Enough to keep up with some hundred changes a second.
constexpr int EXPIRED_AT_A_COMMIT = 500;

// The order matters: change_in reads columns by index, 0 for id to 6 for change, and write_changes
// binds its values in the same order.
constexpr const char* COLUMNS = "id, time, actor, x, y, z, change";

/// A place outside the map can only come from damage, and the map would find no block to bring it back in.
StoredChange change_in(const SqlStatement& row) {
  const auto coordinate = [&](int column) {
    const std::int64_t value = row.number(column);
    if (value < -MAP_LIMIT || value > MAP_LIMIT) throw StorageError("A change of the rollback record is damaged");
    return static_cast<int>(value);
  };
  return {
      .id = row.number(0),
      .pos = {coordinate(3), coordinate(4), coordinate(5)},
      .actor = row.bytes(2),
      .time = row.number(1),
      .bytes = row.bytes(6),
  };
}

}  // namespace

// Ids go on above the highest one stored: after 41 comes 42, and an empty table starts at 1.
RollbackTable::RollbackTable(SqlConnection& connection)
    // Replacing, since a commit that the disk reported as failed may have stored them already.
    : insert_(connection, concat("REPLACE INTO rollback (", COLUMNS, ") VALUES (?, ?, ?, ?, ?, ?, ?)")),
      delete_(connection, "DELETE FROM rollback WHERE id = ?"),
      select_near_(connection, concat("SELECT ", COLUMNS,
                                      " FROM rollback WHERE x BETWEEN ? AND ? AND y BETWEEN ? AND ? "
                                      "AND z BETWEEN ? AND ? AND time >= ? ORDER BY id DESC LIMIT ?")),
      select_by_(connection,
                 concat("SELECT ", COLUMNS, " FROM rollback WHERE actor = ? AND time >= ? ORDER BY id DESC")),
      expire_(connection, concat("DELETE FROM rollback WHERE id IN (SELECT id FROM rollback WHERE time < ? "
                                 "ORDER BY time LIMIT ",
                                 EXPIRED_AT_A_COMMIT, ")")),
      next_id_(connection.number("SELECT coalesce(max(id), 0) + 1 FROM rollback")) {}

void RollbackTable::store(StoredChange change) {
  change.id = next_id_++;
  waiting_.emplace(change.id, std::move(change));
}

// A change found in waiting_ is simply dropped from there. Any other id is noted, which hides its
// row from queries until write_changes deletes it.
void RollbackTable::erase(std::int64_t id) {
  if (waiting_.erase(id) == 0) erased_.insert(id);
}

std::vector<StoredChange> RollbackTable::near(NodePos min, NodePos max, std::int64_t since, int limit) {
  const NodeArea area{min, max};
  const auto wanted = [&](const StoredChange& change) { return change.time >= since && area.contains(change.pos); };
  // A negative limit becomes 0; cast directly, it would turn into a huge one.
  const auto most = static_cast<std::size_t>(std::max(limit, 0));
  // Erased rows still in the table use up places in the result, so the query asks for that many
  // more. With a limit of 10 and 3 erased, 13 rows leave at least 10 to return, if there are so
  // many.
  return collect(most, wanted, select_near_, min.x, max.x, min.y, max.y, min.z, max.z, since,
                 static_cast<std::int64_t>(most + erased_.size()));
}

std::vector<StoredChange> RollbackTable::by(std::string_view actor, std::int64_t since) {
  const auto wanted = [&](const StoredChange& change) { return change.time >= since && change.actor == actor; };
  return collect(SIZE_MAX, wanted, select_by_, actor, since);
}

// Waiting changes come first, from the highest id down, then the rows, which the queries sort the
// same way. New ids start above those in the table, so the whole result runs from newest to oldest
// and a limit cuts off the oldest.
template <class Wanted, class... Values>
std::vector<StoredChange> RollbackTable::collect(std::size_t limit, const Wanted& wanted, SqlStatement& select,
                                                 const Values&... values) {
  std::vector<StoredChange> found;
  for (auto waiting = waiting_.rbegin(); waiting != waiting_.rend() && found.size() < limit; ++waiting)
    if (wanted(waiting->second)) found.push_back(waiting->second);
  select.query(
      [&] {
        // The query may deliver more rows than are still needed, since it does not know how many
        // came from waiting_.
        if (found.size() < limit && !erased_.contains(select.number(0))) found.push_back(change_in(select));
      },
      values...);
  return found;
}

void RollbackTable::write_changes() {
  for (const auto& [id, change] : waiting_)
    insert_.run(id, change.time, change.actor, change.pos.x, change.pos.y, change.pos.z, change.bytes);
  for (const std::int64_t id : erased_) delete_.run(id);
  // Removes at most EXPIRED_AT_A_COMMIT rows, oldest first, so a backlog of 1200 takes three
  // commits.
  if (expire_before_) expire_.run(*expire_before_);
}

// Called before the commit stands, this would lose the changes if it failed.
void RollbackTable::forget_changes() {
  waiting_.clear();
  erased_.clear();
}

}  // namespace loam::headless
