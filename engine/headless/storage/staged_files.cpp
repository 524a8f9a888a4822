#include "engine/headless/storage/staged_files.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/headless/storage/byte_stream.h"
#include "support/files.h"

namespace loam::headless {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view NOTE_KEY = "staged files";
/// The names of every file that a save of this world has been handed: only their copies are ever ours to remove.
constexpr std::string_view NAMES_KEY = "world files";
/// Beside the file that it is to replace.
constexpr std::string_view STAGED_SUFFIX = ".saving";

/// Tells one text from another; nothing depends on it being hard to forge.
std::uint64_t hash_of(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : text) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
  return hash;
}

/// What a staged copy's name tells: NAME.GENERATION.REPLACED.saving, where REPLACED is the hash of the file that it
/// replaces, or "-" where there was none. The name holds it so that the database holds nothing of the files.
struct StagedName {
  std::string name;
  std::uint64_t generation = 0;
  std::string replaced;
};

/// "?" for a file that cannot be read, which no name holds.
std::string replaced_mark(const FileText& file) {
  if (!file.text) return file.is_missing() ? "-" : "?";
  std::string hex(16, '0');
  for (std::uint64_t hash = hash_of(*file.text), digit = 16; digit-- > 0; hash >>= 4)
    hex[digit] = "0123456789abcdef"[hash & 15];
  return hex;
}

/// Nothing for a file that only ends alike.
std::optional<StagedName> parse_staged(std::string_view file) {
  if (!file.ends_with(STAGED_SUFFIX)) return {};
  file.remove_suffix(STAGED_SUFFIX.size());
  const auto last_dot = file.rfind('.');
  if (last_dot == file.npos) return {};
  const std::string_view replaced = file.substr(last_dot + 1);
  const bool is_mark = replaced == "-" || (replaced.size() == 16 && std::ranges::all_of(replaced, [](char c) {
                                             return is_digit(c) || (c >= 'a' && c <= 'f');
                                           }));
  file = file.substr(0, last_dot);
  const auto dot = file.rfind('.');
  if (!is_mark || dot == file.npos || dot == 0) return {};
  const std::string_view generation = file.substr(dot + 1);
  if (generation.empty() || generation.size() > 19 || !std::ranges::all_of(generation, is_digit)) return {};
  return StagedName{std::string(file.substr(0, dot)), std::stoull(std::string(generation)), std::string(replaced)};
}

Names read_names(ByteReader& in) {
  Names names;
  for (auto count = in.count(); count > 0; --count) names.emplace_back(in.text());
  return names;
}

/// So that renames and new files outlast a power cut.
void sync_folder(const std::string& path) {
  if (const std::error_code error = loam::sync_folder(path))
    throw StorageError(concat("The folder ", path, " cannot be synced: ", error.message()));
}

}  // namespace

StagedFiles::StagedFiles(std::string folder, Storage& storage, Log log)
    : folder_(std::move(folder)), storage_(storage), log_(std::move(log)) {
  Names names;
  if (const auto bytes = storage_.load(Storage::NamedTable::world, NOTE_KEY)) {
    ByteReader in(*bytes, "The world's note of its files");
    generation_ = in.number();
    names = read_names(in);
    in.finish();
    is_noted_ = true;
  }
  if (const auto bytes = storage_.load(Storage::NamedTable::world, NAMES_KEY)) {
    ByteReader in(*bytes, "The names of the world's files");
    for (std::string& name : read_names(in)) known_.insert(std::move(name));
    in.finish();
  }
  // A world saved before the names were kept knows at least those of its last save.
  known_.insert(names.begin(), names.end());
  recover(generation_, names);
}

void StagedFiles::write(std::string_view name, std::string_view text, FileAccess access) {
  waiting_.insert_or_assign(std::string(name), Text{std::string(text), access});
}

void StagedFiles::leave_out(std::string_view name, std::string_view reason) {
  // A text that a failed save left waiting is older than what keeps the file out now.
  if (const auto waiting = waiting_.find(name); waiting != waiting_.end()) waiting_.erase(waiting);
  left_out_.reasons +=
      concat(left_out_.reasons.empty() ? "" : "; ", name, " is left out, and the rest is saved: ", reason);
  left_out_.names.emplace_back(name);
}

void StagedFiles::commit() {
  // The rules tell again at the next save what they cannot hand to it.
  const LeftOut left_out = std::exchange(left_out_, {});
  settle_unknown_outcome();
  prepare();
  try {
    storage_.commit();
  } catch (const StorageError& failure) {
    // What waits in the storage goes again with the next commit, which is harmless where this one did reach it; but
    // the copies must follow the database.
    if (staged_.empty()) throw;
    bool is_committed = false;
    try {
      is_committed = note_was_committed();
    } catch (const StorageError& unreadable) {
      outcome_is_unknown_ = true;
      throw StorageError(concat(failure.what(), "; whether the save reached the database cannot be told (",
                                unreadable.what(), "), so its files wait beside their places"));
    }
    if (!is_committed) {
      // Each attempt stages anew: left lying they would fill a disk that is full already.
      remove_staged();
      throw;
    }
    log_(LogLevel::warning,
         concat("The disk reported a failure as the save ended, but the save reached the database: ", failure.what()));
  }
  waiting_.clear();
  interruption();
  move_into_place();
  if (!left_out.names.empty()) throw IncompleteSave(left_out.reasons, left_out.names);
}

void StagedFiles::close() {
  if (!waiting_.empty() || !is_noted_) return;
  prepare();
  storage_.commit();
}

std::string StagedFiles::path(std::string_view name) const { return concat(folder_, '/', name); }

void StagedFiles::recover(std::uint64_t generation, const Names& names) {
  // All is read before anything changes, and a failure anywhere stops the start: a start that went on without the
  // copies would leave the files of the save before, and its own saves would then remove the copies as leftovers.
  const std::vector<std::string> entries = entries_of_folder();
  std::vector<std::pair<std::string, std::string>> moves;
  std::vector<std::string> leftovers;
  for (const std::string& entry : entries) {
    const auto staged = parse_staged(entry);
    if (!staged || !known_.contains(staged->name)) continue;
    // Any other comes from a save that never reached its commit.
    const bool is_committed = staged->generation == generation && std::ranges::count(names, staged->name) > 0;
    if (!is_committed) {
      leftovers.push_back(path(entry));
      continue;
    }
    const FileText replaced = read_file(path(staged->name));
    if (!replaced.text && !replaced.is_missing())
      throw StorageError(concat(path(staged->name), " cannot be read: ", replaced.error.message(),
                                "; the save that was cut short waits in ", entry));
    if (staged->replaced == replaced_mark(replaced)) {
      moves.emplace_back(path(entry), staged->name);
      continue;
    }
    log_(LogLevel::warning,
         concat(staged->name, " has changed since the save that was cut short, and is kept as it is"));
    leftovers.push_back(path(entry));
  }

  for (const auto& [copy, name] : moves)
    if (const std::error_code failure = rename_file(copy, path(name)))
      throw StorageError(concat("The saved ", name, " cannot be moved into place: ", failure.message(),
                                "; it waits in ", fs::path(copy).filename().string()));
  if (!moves.empty()) sync_folder(folder_);
  for (const std::string& leftover : leftovers) remove_leftover(leftover);
}

std::vector<std::string> StagedFiles::entries_of_folder() const {
  std::vector<std::string> entries;
  if (const std::error_code error = list_folder(folder_, entries))
    throw StorageError(
        concat("The folder ", folder_, " cannot be listed, so what a save left in it is not known: ", error.message()));
  return entries;
}

void StagedFiles::remove_leftover(const std::string& file) {
  if (const std::error_code error = remove_file(file))
    throw StorageError(
        concat(file, " was left by a save that was cut short, and cannot be removed: ", error.message()));
  log_(LogLevel::warning,
       concat("Removed ", fs::path(file).filename().string(), ", left by a save that was cut short"));
}

void StagedFiles::learn_name(const std::string& name) {
  if (known_.contains(name)) return;
  for (const std::string& entry : entries_of_folder()) {
    const auto staged = parse_staged(entry);
    if (staged && staged->name == name) remove_leftover(path(entry));
  }
  // Only once they are gone, so that a save that fails here tries again.
  known_.insert(name);
  has_new_names_ = true;
}

void StagedFiles::prepare() {
  try {
    stage();
  } catch (...) {
    remove_staged();
    throw;
  }
}

void StagedFiles::stage() {
  const std::uint64_t generation = waiting_.empty() ? generation_ : generation_ + 1;
  remove_staged();
  for (const auto& [name, waiting] : waiting_) {
    const FileText file = read_file(path(name));
    if (file.text == waiting.text) continue;
    // Its text would be lost if the rest went on without it.
    if (!file.text && !file.is_missing())
      throw StorageError(concat(path(name), " cannot be read, and is not overwritten: ", file.error.message()));
    learn_name(name);
    const std::string beside = concat(path(name), '.', generation, '.', replaced_mark(file), STAGED_SUFFIX);
    std::error_code error = write_synced_file(beside, waiting.text, path(name), waiting.access);
    if (error == std::errc::file_exists) {
      // A copy that a failed save could not remove, or a link planted in its place: neither is written through.
      if (const std::error_code kept = remove_file(beside))
        throw StorageError(concat(beside, " stands where the save writes, and cannot be removed: ", kept.message()));
      log_(LogLevel::warning, concat("Removed ", fs::path(beside).filename().string(),
                                     ", which stood where the save writes its copy of ", name));
      error = write_synced_file(beside, waiting.text, path(name), waiting.access);
    }
    if (error) throw StorageError(concat(beside, " cannot be written: ", error.message()));
    staged_.emplace(name, Staged{waiting, beside});
    interruption();
  }

  // Before the note changes, what it named must have lasting names in the folder, and so must what it stages now.
  if (!staged_.empty() || (is_noted_ && has_unsynced_moves_)) sync_folder(folder_);
  has_unsynced_moves_ = false;
  if (std::exchange(has_new_names_, false)) {
    ByteWriter out;
    out.number(known_.size());
    for (const std::string& name : known_) out.text(name);
    storage_.store(Storage::NamedTable::world, NAMES_KEY, out.bytes());
  }
  if (!staged_.empty()) {
    ByteWriter out;
    out.number(generation);
    out.number(staged_.size());
    for (const auto& [name, staged] : staged_) out.text(name);
    storage_.store(Storage::NamedTable::world, NOTE_KEY, out.bytes());
    is_noted_ = true;
  } else if (std::exchange(is_noted_, false)) {
    storage_.erase(Storage::NamedTable::world, NOTE_KEY);
  }
  generation_ = generation;
}

bool StagedFiles::note_was_committed() {
  const auto bytes = storage_.load_committed(Storage::NamedTable::world, NOTE_KEY);
  if (!bytes) return false;
  ByteReader in(*bytes, "The world's note of its files");
  return in.number() == generation_;
}

void StagedFiles::settle_unknown_outcome() {
  if (!outcome_is_unknown_) return;
  bool is_committed = false;
  try {
    is_committed = note_was_committed();
  } catch (const StorageError& failure) {
    throw StorageError(concat("Whether an earlier save reached the database still cannot be told: ", failure.what()));
  }
  if (is_committed) {
    log_(LogLevel::warning, "The save whose end the disk reported as failed did reach the database");
    // What waits holds the same texts or newer ones, which the next save compares with the files as usual.
    move_into_place();
  } else {
    remove_staged();
  }
  outcome_is_unknown_ = false;
}

void StagedFiles::remove_staged() {
  for (const auto& [name, staged] : staged_) (void)remove_file(staged.path);
  staged_.clear();
}

void StagedFiles::move_into_place() {
  if (staged_.empty()) return;
  // Backwards by name, so that a file set aside beside another ("beds_spawns.damaged") is in place before the file
  // that replaces it, and a kill between the two leaves the old text under one of its names.
  for (auto entry = staged_.rbegin(); entry != staged_.rend(); ++entry) {
    auto& [name, staged] = *entry;
    if (const std::error_code error = rename_file(staged.path, path(name))) {
      log_(LogLevel::error,
           concat("The saved ", name, " cannot be moved into place: ", error.message(), "; it waits in ",
                  fs::path(staged.path).filename().string(), ", and the next save or start tries again"));
      // Unless a newer text comes first, the next commit tries again.
      waiting_.try_emplace(name, std::move(staged.text));
    }
    interruption();
  }
  staged_.clear();
  has_unsynced_moves_ = true;
}

}  // namespace loam::headless
