// The world's database. Whatever is stored becomes lasting at the next commit, all of it or none.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/headless/map/block_pos.h"

namespace loam::headless {

/// The world is in use, of a newer format, damaged, or cannot be written.
struct StorageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Storage {
 public:
  static constexpr const char* IN_MEMORY = ":memory:";

  /// What is kept by block: its nodes, the objects that rest in it, and when it was last visited.
  enum class BlockTable { nodes, objects, visits };
  /// What is kept by name: players, and the facts of the world such as its seed, its clock and its bans.
  enum class NamedTable { players, world };

  /// Opens or creates the file, and holds it against other processes.
  explicit Storage(const std::string& path);
  ~Storage();

  std::optional<std::string> load(BlockTable table, BlockPos block);
  void store(BlockTable table, BlockPos block, std::string_view bytes);
  void erase(BlockTable table, BlockPos block);
  /// The stored blocks within a box; the cost goes by their number, not by its size.
  std::vector<BlockPos> list(BlockTable table, BlockPos min, BlockPos max);

  std::optional<std::string> load(NamedTable table, std::string_view name);
  void store(NamedTable table, std::string_view name, std::string_view bytes);
  void erase(NamedTable table, std::string_view name);

  /// When it throws, the file holds the last commit and what was stored since is still waiting for the next.
  void commit();

 private:
  struct Database;
  std::unique_ptr<Database> database_;
};

}  // namespace loam::headless
