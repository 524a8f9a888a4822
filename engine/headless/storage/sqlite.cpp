/*
 * Opens a SQLite database through the world's own file layer and runs SQL on it, turning result
 * codes into exceptions. Nearly every SQLite call passes its code to one check, which combines it
 * with the trouble that layer noted. A statement keeps a reference to its connection for this, so
 * the connection must outlive it and stay where it is.
 */
#include "engine/headless/storage/sqlite.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/headless/storage/storage.h"
#include "engine/headless/storage/world_vfs.h"
#include "support/text.h"

namespace loam::headless {

SqlConnection::SqlConnection(std::string path) : path_(std::move(path)), handle_(nullptr, sqlite3_close) {
  constexpr int FLAGS = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
  sqlite3* handle = nullptr;
  const int result = sqlite3_open_v2(path_.c_str(), &handle, FLAGS, world_vfs());
  // Owned before the check: a failed open usually still gives a handle, which the check reads for
  // its message and which must be closed when the constructor throws.
  handle_.reset(handle);
  check(result);
}

void SqlConnection::wait_for_locks(std::chrono::milliseconds longest) {
  check(sqlite3_busy_timeout(handle_.get(), static_cast<int>(longest.count())));
}

void SqlConnection::execute(const std::string& sql) {
  check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t SqlConnection::number(const std::string& sql) {
  SqlStatement statement(*this, sql);
  // Stays 0 when the query gives no row.
  std::int64_t number = 0;
  statement.query([&] { number = statement.number(); });
  return number;
}

// The result is dropped because SQLite reports an error where no transaction is open, and
// Storage::commit calls this while another exception is being handled.
void SqlConnection::roll_back() noexcept { sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

void SqlConnection::refuse(std::string_view reason) const {
  throw StorageError(concat("The world ", path_, " ", reason));
}

void SqlConnection::check(int result) const {
  // Taken at every call, so that what went wrong in an earlier one that ended well is not blamed for a later failure.
  const WorldVfsTrouble trouble = take_world_vfs_trouble();
  // The first match decides the message, since refuse() never returns: a lock comes before noted
  // trouble, and that before SQLite's own view.
  switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return;
    case SQLITE_BUSY: refuse("is in use by another process");
    default: break;
  }
  if (!trouble.refusal.empty()) refuse(trouble.refusal);
  // SQLite takes a read that the disk failed for damage to the file.
  if (trouble.disk_error) {
    const std::string reason =
        *trouble.disk_error ? std::generic_category().message(*trouble.disk_error) : sqlite3_errmsg(handle_.get());
    refuse(concat("cannot be read or written: the disk failed (", reason, ")"));
  }
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
    refuse(concat("is damaged: ", sqlite3_errmsg(handle_.get())));
  refuse(concat("cannot be read or written: ", sqlite3_errmsg(handle_.get())));
}

SqlStatement::SqlStatement(SqlConnection& connection, const std::string& sql)
    : connection_(connection), handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* handle = nullptr;
  connection_.check(sqlite3_prepare_v2(connection_.handle_.get(), sql.c_str(), -1, &handle, nullptr));
  handle_.reset(handle);
}

std::int64_t SqlStatement::number(int column) const { return sqlite3_column_int64(handle_.get(), column); }

std::string SqlStatement::bytes(int column) const {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(handle_.get(), column));
  // SQLite gives a null pointer for an empty blob as well as for NULL, so both become an empty
  // string.
  return data ? std::string(data, sqlite3_column_bytes(handle_.get(), column)) : "";
}

// Reports again the failure of the last step, which next_row() has already thrown, so the result
// is ignored.
void SqlStatement::reset() { sqlite3_reset(handle_.get()); }

void SqlStatement::bind(int index, std::int64_t number) {
  connection_.check(sqlite3_bind_int64(handle_.get(), index, number));
}

void SqlStatement::bind(int index, std::string_view bytes) {
  // A null pointer would bind NULL, which the tables' NOT NULL columns refuse.
  const char* never_null = bytes.empty() ? "" : bytes.data();
  // SQLite keeps the pointer without copying; query() takes its rows before its arguments go away.
  connection_.check(sqlite3_bind_blob64(handle_.get(), index, never_null, bytes.size(), SQLITE_STATIC));
}

bool SqlStatement::next_row() {
  const int result = sqlite3_step(handle_.get());
  connection_.check(result);
  return result == SQLITE_ROW;
}

}  // namespace loam::headless
