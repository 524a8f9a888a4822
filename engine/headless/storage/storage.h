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

/// A save that went in without a file that the rules could not hand to it.
struct IncompleteSave : StorageError {
  using StorageError::StorageError;
};

/// An entry of the rollback record: who changed a node, and when. What the change was is bytes to the storage.
struct StoredChange {
  /// Given by the storage, in the order that the changes come.
  std::int64_t id = 0;
  NodePos pos;
  std::string actor;
  /// Unix time.
  std::int64_t time = 0;
  std::string bytes;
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
  /// What the file holds, past the changes that wait for the next commit.
  std::optional<std::string> load_committed(NamedTable table, std::string_view name);
  void store(NamedTable table, std::string_view name, std::string_view bytes);
  void erase(NamedTable table, std::string_view name);

  /// The rollback record. Queries give the newest first, and nothing from before `since`.
  void store(StoredChange change);
  void erase_change(std::int64_t id);
  /// Within a box.
  std::vector<StoredChange> changes_near(NodePos min, NodePos max, std::int64_t since, int limit);
  std::vector<StoredChange> changes_by(std::string_view actor, std::int64_t since);
  /// From now on each commit also removes a few hundred of the changes from before `time`, so that none lasts long
  /// and no commit takes long.
  void expire_changes(std::int64_t before);

  /// When it throws, what was stored since the last commit is still waiting for the next. The disk may have taken the
  /// commit all the same, as when its last sync fails, and load_committed tells; writing the same changes again does
  /// no harm.
  void commit();

 private:
  struct Database;
  std::unique_ptr<Database> database_;
};

}  // namespace loam::headless
