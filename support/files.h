// Whole files: read at once, and replaced so that a crash leaves either the old text or the new.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace loam {

struct FileText {
  std::optional<std::string> text;
  /// Why there is no text.
  std::error_code error;

  /// A file that is missing may be created. One that is merely unreadable must never be overwritten.
  bool is_missing() const { return error == std::errc::no_such_file_or_directory; }
};

FileText read_file(const std::string& path);

/// Who may read a file that is made anew. One that it replaces passes on the permissions that its owner gave it.
enum class FileAccess { usual, owner_only };

/// Writes a temporary file, syncs it and renames it; does nothing when the file already holds this text. A file that
/// exists but cannot be read is not ours to replace: that fails, and the file stays.
[[nodiscard]] std::error_code write_file(const std::string& path, std::string_view text,
                                         FileAccess access = FileAccess::usual);

/// Writes the file in place and syncs it, for a caller that renames it over `replaced` itself. The new file takes the
/// permissions of `replaced`, or where there is none those of `access`, before it takes the text, so that a file
/// closed to others, such as the accounts, is never open to them.
[[nodiscard]] std::error_code write_synced_file(const std::string& path, std::string_view text,
                                                const std::string& replaced, FileAccess access = FileAccess::usual);

[[nodiscard]] std::error_code rename_file(const std::string& from, const std::string& to);

/// Renames a file to `path` + `suffix`, or when that is taken to the same with ".2", ".3" and so on. Gives the new
/// path.
std::optional<std::string> set_file_aside(const std::string& path, std::string_view suffix);
/// Keeps `text`, which the file at `path` holds, under the name that set_file_aside would give it, with the file's
/// permissions; the file itself stays. The copy is whole or not there at all. Gives its path.
std::optional<std::string> copy_file_aside(const std::string& path, std::string_view text, std::string_view suffix);

bool is_directory(const std::string& path);

}  // namespace loam
