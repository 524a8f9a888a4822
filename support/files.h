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

/// Writes a temporary file, syncs it and renames it; does nothing when the file already holds this text.
[[nodiscard]] std::error_code write_file(const std::string& path, std::string_view text);

/// Writes the file in place and syncs it, for a caller that renames it over `replaced` itself. A file that its owner
/// has closed to others, such as the accounts, stays closed: the new one takes its permissions before it takes the
/// text.
[[nodiscard]] std::error_code write_synced_file(const std::string& path, std::string_view text,
                                                const std::string& replaced);

[[nodiscard]] std::error_code rename_file(const std::string& from, const std::string& to);

/// Renames a file to `path` + `suffix`, or when that is taken to the same with ".2", ".3" and so on. Gives the new
/// path.
std::optional<std::string> set_file_aside(const std::string& path, std::string_view suffix);

bool is_directory(const std::string& path);

}  // namespace loam
