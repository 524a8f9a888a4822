#include "engine/headless/storage/storage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "engine/headless/storage/rollback_table.h"
#include "engine/headless/storage/table.h"

namespace loam::headless {
namespace {

constexpr int APPLICATION_ID = 0x4c6f616d;  // "Loam"

/// Each takes a world from the format before it to its own; the first makes the tables of a new world.
constexpr const char* FORMATS[] = {
    R"(
    CREATE TABLE nodes (key INTEGER PRIMARY KEY, data BLOB NOT NULL);
    CREATE TABLE objects (key INTEGER PRIMARY KEY, data BLOB NOT NULL);
    CREATE TABLE visits (key INTEGER PRIMARY KEY, data BLOB NOT NULL);
    CREATE TABLE players (key BLOB PRIMARY KEY, data BLOB NOT NULL);
    CREATE TABLE world (key BLOB PRIMARY KEY, data BLOB NOT NULL);)",
    R"(
    CREATE TABLE rollback (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, actor BLOB NOT NULL,
                           x INTEGER NOT NULL, y INTEGER NOT NULL, z INTEGER NOT NULL, change BLOB NOT NULL);
    CREATE INDEX rollback_by_actor ON rollback (actor, time);
    CREATE INDEX rollback_by_place ON rollback (x, z, y, time);
    CREATE INDEX rollback_by_time ON rollback (time);)",
};
constexpr int FORMAT_VERSION = static_cast<int>(std::size(FORMATS));

/// Long enough for another start to give up a lock that it holds only for a moment. A start that is refused waits as
/// long.
constexpr std::chrono::milliseconds LOCK_WAIT{100};

constexpr int AXIS_BITS = 20;
constexpr int AXIS_OFFSET = 1 << (AXIS_BITS - 1);

/// By x, then z, then y: the blocks above each other lie side by side.
std::int64_t key_of(BlockPos block) {
  const auto field = [](int axis) {
    return std::int64_t{std::clamp(axis, -AXIS_OFFSET, AXIS_OFFSET - 1)} + AXIS_OFFSET;
  };
  return field(block.x) << 2 * AXIS_BITS | field(block.z) << AXIS_BITS | field(block.y);
}

BlockPos block_at(std::int64_t key) {
  const auto field = [&](int shift) { return static_cast<int>(key >> shift & ((1 << AXIS_BITS) - 1)) - AXIS_OFFSET; };
  return {field(2 * AXIS_BITS), field(0), field(AXIS_BITS)};
}

/// The format of the world, which this program can read.
std::int64_t check_format(SqlConnection& connection) {
  if (connection.number("PRAGMA application_id") != APPLICATION_ID) connection.refuse("is not a Loam world");
  const std::int64_t version = connection.number("PRAGMA user_version");
  if (version > FORMAT_VERSION)
    connection.refuse(concat("has the newer format ", version, "; this program reads format ", FORMAT_VERSION));
  return version;
}

/// A world made anew takes its folder's owner and group, where the process may give them: root always, so that one run
/// as root leaves a user's world theirs; another user the folder's group where it belongs to it. As root, the journals
/// that follow take the world's owner.
void give_to_owner_of_folder(const std::string& path) {
  if (path == Storage::IN_MEMORY) return;
  struct stat folder {};
  const std::string parent = std::filesystem::absolute(path).parent_path().string();
  if (stat(parent.c_str(), &folder) != 0) return;
  // The journal may stand already, from the lock's first transaction; later ones take the world's owner. Neither is
  // followed where it is a link.
  for (const std::string& file : {path, concat(path, "-journal")})
    (void)lchown(file.c_str(), folder.st_uid, folder.st_gid);
}

SqlConnection open_world(const std::string& path) {
  SqlConnection connection(path);
  // Two starts at once may both take the read lock on their way to the exclusive one. In the normal locking mode the
  // one that cannot go on lets go of it and is refused, while the other waits for that; in the exclusive mode it would
  // keep its read lock, and both would be refused. The exclusive mode then keeps the lock until the file is closed.
  connection.wait_for_locks(LOCK_WAIT);
  connection.execute("BEGIN EXCLUSIVE; PRAGMA locking_mode = EXCLUSIVE");
  const bool is_new = connection.number("SELECT count(*) FROM sqlite_master") == 0;
  const std::int64_t version = is_new ? 0 : check_format(connection);
  connection.execute("ROLLBACK");

  if (is_new) give_to_owner_of_folder(path);
  if (version < FORMAT_VERSION) {
    std::string upgrade = concat("BEGIN; PRAGMA user_version = ", FORMAT_VERSION, ";");
    if (is_new) upgrade += concat("PRAGMA application_id = ", APPLICATION_ID, ";");
    for (std::int64_t format = version; format < FORMAT_VERSION; ++format) upgrade += FORMATS[format];
    // A new world's empty tables are not worth waiting for the disk; the first commit syncs them.
    connection.execute(concat("PRAGMA synchronous = ", is_new ? "OFF; " : "FULL; ", upgrade, "COMMIT"));
  }
  connection.execute("PRAGMA synchronous = FULL");
  return connection;
}

}  // namespace

struct Storage::Database {
  explicit Database(const std::string& path) : connection(open_world(path)) {}

  auto& operator[](BlockTable table) { return by_block[static_cast<int>(table)]; }
  auto& operator[](NamedTable table) { return by_name[static_cast<int>(table)]; }

  void for_each_table(const auto& action) {
    for (auto& table : by_block) action(table);
    for (auto& table : by_name) action(table);
    action(rollback);
  }

  SqlConnection connection;
  Table<std::int64_t> by_block[3] = {{connection, "nodes"}, {connection, "objects"}, {connection, "visits"}};
  Table<std::string> by_name[2] = {{connection, "players"}, {connection, "world"}};
  RollbackTable rollback{connection};
};

Storage::Storage(const std::string& path) : database_(std::make_unique<Database>(path)) {}

Storage::~Storage() = default;

std::optional<std::string> Storage::load(BlockTable table, BlockPos block) {
  return (*database_)[table].load(key_of(block));
}

void Storage::store(BlockTable table, BlockPos block, std::string_view bytes) {
  (*database_)[table].store(key_of(block), bytes);
}

void Storage::erase(BlockTable table, BlockPos block) { (*database_)[table].erase(key_of(block)); }

std::vector<BlockPos> Storage::list(BlockTable table, BlockPos min, BlockPos max) {
  std::vector<BlockPos> blocks;
  for (const std::int64_t key : (*database_)[table].keys_between(key_of(min), key_of(max))) {
    const BlockPos block = block_at(key);
    if (block.y >= min.y && block.y <= max.y && block.z >= min.z && block.z <= max.z) blocks.push_back(block);
  }
  return blocks;
}

std::optional<std::string> Storage::load(NamedTable table, std::string_view name) {
  return (*database_)[table].load(std::string(name));
}

std::optional<std::string> Storage::load_committed(NamedTable table, std::string_view name) {
  return (*database_)[table].load_committed(std::string(name));
}

void Storage::store(NamedTable table, std::string_view name, std::string_view bytes) {
  (*database_)[table].store(std::string(name), bytes);
}

void Storage::erase(NamedTable table, std::string_view name) { (*database_)[table].erase(std::string(name)); }

void Storage::store(StoredChange change) { database_->rollback.store(std::move(change)); }

void Storage::erase_change(std::int64_t id) { database_->rollback.erase(id); }

std::vector<StoredChange> Storage::changes_near(NodePos min, NodePos max, std::int64_t since, int limit) {
  return database_->rollback.near(min, max, since, limit);
}

std::vector<StoredChange> Storage::changes_by(std::string_view actor, std::int64_t since) {
  return database_->rollback.by(actor, since);
}

void Storage::expire_changes(std::int64_t before) { database_->rollback.expire(before); }

void Storage::commit() {
  try {
    database_->connection.execute("BEGIN");
    database_->for_each_table([](auto& table) { table.write_changes(); });
    database_->connection.execute("COMMIT");
  } catch (...) {
    database_->connection.roll_back();
    throw;
  }
  database_->for_each_table([](auto& table) { table.forget_changes(); });
}

}  // namespace loam::headless
