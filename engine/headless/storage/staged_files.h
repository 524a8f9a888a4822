// The rules' own files in the world's folder, saved together with the database. A save writes each new text beside its
// file, commits the database with a note of them, and then moves them into place; opening the world again finishes
// the moves that the note names, unless the file was changed by hand since, and throws away what a save left that never
// reached its commit. The note holds only names and a number, nothing of the texts, so that the same play gives the
// same database; what the copy replaces is told by its own name. Only copies of the files that saves of this world
// have been handed are ever removed: a file of the user's that merely looks like one stays.
//
// A save that fails is all or nothing as well. A file that cannot be read fails the whole save before the commit. A
// commit that the disk reports as failed may still have reached it, so the note is read back, and the files follow
// what the database holds; where even that cannot be read, the copies stay until a later save or start can tell.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/api/host.h"
#include "engine/api/server.h"
#include "engine/headless/storage/storage.h"
#include "support/text.h"

namespace loam::headless {

class StagedFiles final : public WorldFiles {
 public:
  using Log = std::function<void(LogLevel, std::string_view)>;

  /// Finishes or clears away what the last save left. Throws StorageError, having removed no copy that the last
  /// commit names, when the folder cannot be listed or synced, or a copy cannot be moved into place or a leftover
  /// removed: the next start tries again.
  StagedFiles(std::string folder, Storage& storage, Log log);

  /// Waits for the next commit. A later text for the same file replaces an earlier one.
  void write(std::string_view name, std::string_view text, FileAccess access) override;
  /// Fails the next commit once it is done. A text of the file that waits from a failed save goes too.
  void leave_out(std::string_view name, std::string_view reason) override;

  /// Commits the storage, and with it the files written since the last commit. Throws StorageError when a file cannot
  /// be read or written, or the database not committed; then the database and the files are as of the last save, and
  /// all of it waits for the next commit. Throws IncompleteSave after the commit where a file was left out of it.
  void commit();

  /// After the last commit of a run: takes the note out of the storage, so that the same play leaves the same
  /// database however often it was saved.
  void close();

  /// Called between the steps of a commit, so that a test can stop the program there.
  std::function<void()> interruption = [] {};

 private:
  std::string path(std::string_view name) const;
  void recover(std::uint64_t generation, const Names& names);
  /// Throws StorageError when the folder cannot be listed.
  std::vector<std::string> entries_of_folder() const;
  /// Removes a copy that no commit names, and says so. Throws StorageError when it cannot.
  void remove_leftover(const std::string& file);
  /// The first time that a save is handed a file, what an earlier save of it left without reaching its commit goes.
  void learn_name(const std::string& name);
  /// Writes the waiting texts beside their files and notes them in the storage; on failure removes what it wrote.
  void prepare();
  void stage();
  /// Whether the database holds the note of the save under way, after the disk reported its commit as failed.
  /// Throws StorageError when that cannot be read either.
  bool note_was_committed();
  /// Finishes a save whose outcome could not be told when it failed; throws StorageError while it still cannot.
  void settle_unknown_outcome();
  /// Removes the copies of the save under way.
  void remove_staged();
  void move_into_place();

  std::string folder_;
  Storage& storage_;
  Log log_;
  struct Text {
    std::string text;
    FileAccess access;
  };
  /// Texts that wait for the next commit.
  std::map<std::string, Text, std::less<>> waiting_;
  /// Files left out of the next commit, and why.
  struct LeftOut {
    std::string reasons;
    Names names;
  } left_out_;
  struct Staged {
    Text text;
    std::string path;
  };
  /// Texts that lie beside their files, as the stored note names them.
  std::map<std::string, Staged, std::less<>> staged_;
  /// Every file that a save of this world has been handed, kept in the storage beside the note.
  std::set<std::string, std::less<>> known_;
  /// Names that the next commit adds to those in the storage.
  bool has_new_names_ = false;
  std::uint64_t generation_ = 0;
  /// Whether the storage holds a note, or will at the next commit.
  bool is_noted_ = false;
  /// The folder has not been synced since the last moves, which the next change of the note must wait for.
  bool has_unsynced_moves_ = false;
  /// A commit failed, and whether it reached the database is not known yet: the copies of `staged_` stay.
  bool outcome_is_unknown_ = false;
};

}  // namespace loam::headless
