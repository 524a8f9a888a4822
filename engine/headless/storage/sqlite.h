// SQLite's connections and statements as objects. Every failure is a StorageError that names the file.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace loam::headless {

class SqlConnection {
 public:
  explicit SqlConnection(std::string path);

  /// How long a lock that another connection holds is waited for before the work is refused as busy.
  void wait_for_locks(std::chrono::milliseconds longest);
  void execute(const std::string& sql);
  /// The first value that a query gives.
  std::int64_t number(const std::string& sql);
  /// Gives up the open transaction, if there is one.
  void roll_back() noexcept;

  [[noreturn]] void refuse(std::string_view reason) const;

 private:
  friend class SqlStatement;

  void check(int result) const;

  std::string path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

class SqlStatement {
 public:
  SqlStatement(SqlConnection& connection, const std::string& sql);

  /// Calls `on_row` for each row of the result.
  template <class OnRow, class... Values>
  void query(const OnRow& on_row, const Values&... values) {
    reset();
    [[maybe_unused]] int index = 0;
    (bind(++index, values), ...);
    while (next_row()) on_row();
  }

  template <class... Values>
  void run(const Values&... values) {
    query([] {}, values...);
  }

  /// A value of the current row, by its place from 0.
  std::int64_t number(int column = 0) const;
  std::string bytes(int column = 0) const;

 private:
  void reset();
  void bind(int index, std::int64_t number);
  void bind(int index, std::string_view bytes);
  bool next_row();

  SqlConnection& connection_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace loam::headless
