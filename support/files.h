// Whole files: read at once, and replaced so that a crash leaves either the old text or the new.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace loam {

/// The kinds of call to the system that the file functions make, and the world's database its look at whether a file is
/// there; a test may make any of them fail, as a disk might. `stat` is such a look, `list` the reading of a folder's
/// entries.
enum class FileCall { open, read, write, sync, rename, remove, stat, list };
/// Gives the error that a call is to fail with, or none. For tests: it holds for the whole process.
using FileFault = std::function<std::error_code(FileCall call, const std::string& path)>;
void set_file_fault(FileFault fault);
/// What the fault set by set_file_fault says of a call; none when there is none.
std::error_code file_fault(FileCall call, const std::string& path);

struct FileText {
  std::optional<std::string> text;
  /// Why there is no text.
  std::error_code error;

  /// A file that is missing may be created. One that is merely unreadable must never be overwritten.
  bool is_missing() const { return error == std::errc::no_such_file_or_directory; }
};

/// Anything but a regular file (a FIFO, a device, a socket) is refused without waiting on it, with an error whose
/// message says what it is. A folder gives EISDIR.
FileText read_file(const std::string& path);

/// Who may read a file that is made anew. One that it replaces passes on the permissions that its owner gave it.
enum class FileAccess { usual, owner_only };

/// Writes a temporary file of a name that nobody can take first, syncs it and renames it; does nothing when the file
/// already holds this text. A file that exists but cannot be read is not ours to replace: that fails, and the file
/// stays. A link under the name is replaced, never followed.
[[nodiscard]] std::error_code write_file(const std::string& path, std::string_view text,
                                         FileAccess access = FileAccess::usual);

/// Makes the file, writes it and syncs it, for a caller that renames it over `replaced` itself. Whatever already stands
/// under the name (a file, a link) is left alone and the write fails with EEXIST: the program writes only into files
/// it made. The new file takes the permissions, owner and group of `replaced`, or where there is none those of
/// `access` and the folder's owner and group, before it takes the text, so that a file closed to others, such as the
/// accounts, is never open to them, and a world run once by another user stays its owner's. Only a process that may
/// give files away sets the owner; elsewhere the owner is the process's and the group is kept where it can be.
[[nodiscard]] std::error_code write_synced_file(const std::string& path, std::string_view text,
                                                const std::string& replaced, FileAccess access = FileAccess::usual);

/// Makes an empty file where there is none, owned as write_synced_file owns a new one, for a caller that then opens
/// it to add to it. A link under the name is refused, never followed, with an error that says so.
[[nodiscard]] std::error_code make_file_to_add_to(const std::string& path);

/// A file that text is only added to, such as a log. Each addition goes to its end, at once.
class FileToAddTo {
 public:
  FileToAddTo() = default;
  FileToAddTo(const FileToAddTo&) = delete;
  FileToAddTo& operator=(const FileToAddTo&) = delete;
  ~FileToAddTo();

  /// Makes the file as make_file_to_add_to does and opens it, refusing what is not a regular file as read_file does.
  [[nodiscard]] std::error_code open(const std::string& path);
  bool is_open() const { return descriptor_ >= 0; }
  /// All of `text`, or the error that stopped it, such as EFBIG past a limit on the size of files. What was written
  /// before the error stays.
  [[nodiscard]] std::error_code add(std::string_view text);

 private:
  std::string path_;
  int descriptor_ = -1;
};

[[nodiscard]] std::error_code rename_file(const std::string& from, const std::string& to);
/// A missing file is no error. A link is removed itself.
[[nodiscard]] std::error_code remove_file(const std::string& path);
/// So that the folder's new names and renames outlast a power cut.
[[nodiscard]] std::error_code sync_folder(const std::string& path);
/// The names of the entries of a folder.
[[nodiscard]] std::error_code list_folder(const std::string& path, std::vector<std::string>& names);

/// `path` + `suffix`, or when that is taken (by anything, a link too) the same with ".2", ".3" and so on. Nothing, with
/// the reason in `error`, when the folder cannot be searched.
std::optional<std::string> aside_name(const std::string& path, std::string_view suffix, std::error_code& error);
/// Renames a file to `path` + `suffix`, or when that is taken to the same with ".2", ".3" and so on. Gives the new
/// path.
std::optional<std::string> set_file_aside(const std::string& path, std::string_view suffix);
/// Keeps `text`, which the file at `path` holds, under the name that set_file_aside would give it, with the file's
/// permissions; the file itself stays. The copy is whole or not there at all. Gives its path.
std::optional<std::string> copy_file_aside(const std::string& path, std::string_view text, std::string_view suffix);

bool is_directory(const std::string& path);
/// What a file of this mode is, as in "PATH is a FIFO, not a regular file".
std::string_view kind_of_file(mode_t mode);

}  // namespace loam
