#include "engine/headless/storage/staged_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/headless/storage/byte_stream.h"
#include "support/files.h"

namespace loam::headless {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view NOTE_KEY = "staged files";
/// Beside the file that it is to replace.
constexpr std::string_view STAGED_SUFFIX = ".saving";

/// NAME.GENERATION.saving, as staged_path makes it, and nothing that merely ends alike.
bool is_staged(const fs::path& file) {
  if (file.extension() != STAGED_SUFFIX) return false;
  const std::string generation = file.stem().extension().string();
  return generation.size() > 1 && std::all_of(generation.begin() + 1, generation.end(), is_digit) &&
         !file.stem().stem().empty();
}

/// So that renames and new files outlast a power cut.
void sync_folder(const std::string& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY);
  if (folder < 0 || fsync(folder) != 0) {
    const std::string reason = std::error_code(errno, std::generic_category()).message();
    if (folder >= 0) close(folder);
    throw StorageError(concat("The folder ", path, " cannot be synced: ", reason));
  }
  close(folder);
}

}  // namespace

StagedFiles::StagedFiles(std::string folder, Storage& storage, Host& host)
    : folder_(std::move(folder)), storage_(storage), host_(host) {
  Names names;
  if (const auto bytes = storage_.load(Storage::NamedTable::world, NOTE_KEY)) {
    ByteReader in(*bytes, "The world's note of its files");
    generation_ = in.number();
    for (auto count = in.count(); count > 0; --count) names.emplace_back(in.text());
    in.finish();
    is_noted_ = true;
  }
  recover(generation_, names);
}

void StagedFiles::write(std::string_view name, std::string_view text) { waiting_[std::string(name)] = text; }

void StagedFiles::commit() {
  prepare();
  try {
    storage_.commit();
  } catch (const StorageError&) {
    // No note names them, and each attempt stages anew: left lying they would fill a disk that is full already.
    std::error_code error;
    for (const auto& [name, text] : staged_) fs::remove(staged_path(name, generation_), error);
    staged_.clear();
    throw;
  }
  waiting_.clear();
  interruption();
  move_into_place();
}

void StagedFiles::close() {
  if (!waiting_.empty() || !is_noted_) return;
  prepare();
  storage_.commit();
}

std::string StagedFiles::path(std::string_view name) const { return concat(folder_, '/', name); }

std::string StagedFiles::staged_path(std::string_view name, std::uint64_t generation) const {
  return concat(folder_, '/', name, '.', generation, STAGED_SUFFIX);
}

void StagedFiles::recover(std::uint64_t generation, const Names& names) {
  bool has_moved = false;
  for (const std::string& name : names) {
    const std::string staged = staged_path(name, generation);
    std::error_code error;
    const auto staged_time = fs::last_write_time(staged, error);
    if (error) continue;  // moved already
    // The save wrote nothing else after what it moves, so a newer file is somebody's own.
    if (const auto time = fs::last_write_time(path(name), error); !error && time > staged_time) {
      host_.log(LogLevel::warning,
                concat(name, " has changed since the save that was cut short, and is kept as it is"));
      continue;
    }
    if (const std::error_code failure = rename_file(staged, path(name)))
      throw StorageError(concat("The saved ", name, " cannot be moved into place: ", failure.message()));
    has_moved = true;
  }

  // What is left comes from saves that never reached their commit, or was not wanted.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error))
    if (is_staged(entry.path())) fs::remove(entry.path(), error);
  if (has_moved) sync_folder(folder_);
}

void StagedFiles::prepare() {
  const std::uint64_t generation = waiting_.empty() ? generation_ : generation_ + 1;
  std::map<std::string, std::string, std::less<>> staged;
  for (const auto& [name, text] : waiting_) {
    const FileText file = read_file(path(name));
    if (file.text == text) continue;
    if (!file.text && !file.is_missing()) {
      host_.log(LogLevel::error, concat(path(name), " cannot be read, and is not overwritten"));
      continue;
    }
    const std::string beside = staged_path(name, generation);
    if (const std::error_code error = write_synced_file(beside, text))
      throw StorageError(concat(beside, " cannot be written: ", error.message()));
    copy_permissions(path(name), beside);
    staged.emplace(name, text);
    interruption();
  }

  // Before the note changes, what it named must have lasting names in the folder, and so must what it stages now.
  if (!staged.empty() || (is_noted_ && has_unsynced_moves_)) sync_folder(folder_);
  has_unsynced_moves_ = false;
  if (!staged.empty()) {
    ByteWriter out;
    out.number(generation);
    out.number(staged.size());
    for (const auto& [name, text] : staged) out.text(name);
    storage_.store(Storage::NamedTable::world, NOTE_KEY, out.bytes());
    is_noted_ = true;
  } else if (std::exchange(is_noted_, false)) {
    storage_.erase(Storage::NamedTable::world, NOTE_KEY);
  }
  staged_ = std::move(staged);
  generation_ = generation;
}

void StagedFiles::move_into_place() {
  if (staged_.empty()) return;
  for (auto& [name, text] : staged_) {
    if (const std::error_code error = rename_file(staged_path(name, generation_), path(name))) {
      host_.log(LogLevel::error, concat("The saved ", name, " cannot be moved into place: ", error.message()));
      // Unless a newer text comes first, the next commit tries again.
      waiting_.try_emplace(name, std::move(text));
    }
    interruption();
  }
  staged_.clear();
  has_unsynced_moves_ = true;
}

}  // namespace loam::headless
