#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "support/text.h"

namespace loam {
namespace {

namespace fs = std::filesystem;

struct Close {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Close>;

std::error_code last_error() { return {errno, std::generic_category()}; }

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

/// Opens `path` empty, with the permissions that write_synced_file gives it. A file left there from before may be open
/// to others, so the permissions are set whether the file is new or not.
File open_empty(const std::string& path, const std::string& replaced, FileAccess access) {
  const mode_t usual = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                              access == FileAccess::owner_only ? OWNER_ONLY : usual);
  if (descriptor < 0) return nullptr;
  struct stat old {};
  const bool replaces = stat(replaced.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (replaces || access == FileAccess::owner_only) {
    if (fchmod(descriptor, replaces ? old.st_mode & 07777 : OWNER_ONLY) != 0) {
      const int failure = errno;
      close(descriptor);
      errno = failure;
      return nullptr;
    }
  }
  File file(fdopen(descriptor, "wb"));
  if (!file) close(descriptor);
  return file;
}

/// `path` + `suffix`, or when that is taken the same with ".2", ".3" and so on.
std::optional<std::string> name_aside(const std::string& path, std::string_view suffix) {
  std::string aside = concat(path, suffix);
  std::error_code error;
  for (int number = 2; fs::exists(aside, error); ++number) aside = concat(path, suffix, '.', number);
  if (error) return {};
  return aside;
}

}  // namespace

std::error_code write_synced_file(const std::string& path, std::string_view text, const std::string& replaced,
                                  FileAccess access) {
  const File file = open_empty(path, replaced, access);
  if (!file) return last_error();
  if (!text.empty() && std::fwrite(text.data(), text.size(), 1, file.get()) != 1) return last_error();
  if (std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) return last_error();
  return {};
}

FileText read_file(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return {.error = last_error()};
  std::string text;
  char buffer[16384];
  while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) text.append(buffer, count);
  if (std::ferror(file.get())) return {.error = last_error()};
  return {.text = std::move(text)};
}

std::error_code write_file(const std::string& path, std::string_view text, FileAccess access) {
  const FileText old = read_file(path);
  if (old.text == text) return {};
  if (!old.text && !old.is_missing()) return old.error;
  const std::string temporary = path + ".tmp";
  std::error_code error = write_synced_file(temporary, text, path, access);
  if (!error) error = rename_file(temporary, path);
  if (error) unlink(temporary.c_str());
  return error;
}

std::error_code rename_file(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : last_error();
}

std::optional<std::string> set_file_aside(const std::string& path, std::string_view suffix) {
  auto aside = name_aside(path, suffix);
  if (!aside || rename_file(path, *aside)) return {};
  return aside;
}

std::optional<std::string> copy_file_aside(const std::string& path, std::string_view text, std::string_view suffix) {
  auto aside = name_aside(path, suffix);
  if (!aside) return {};
  const std::string temporary = *aside + ".tmp";
  if (write_synced_file(temporary, text, path) || rename_file(temporary, *aside)) {
    unlink(temporary.c_str());
    return {};
  }
  return aside;
}

bool is_directory(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace loam
