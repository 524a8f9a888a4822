#include "support/files.h"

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

void copy_permissions(const std::string& from, const std::string& to) {
  std::error_code error;
  const fs::file_status status = fs::status(from, error);
  if (fs::is_regular_file(status)) fs::permissions(to, status.permissions(), error);
}

}  // namespace

std::error_code write_synced_file(const std::string& path, std::string_view text, const std::string& replaced) {
  const File file(std::fopen(path.c_str(), "wb"));
  if (!file) return last_error();
  copy_permissions(replaced, path);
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

std::error_code write_file(const std::string& path, std::string_view text) {
  if (read_file(path).text == text) return {};
  const std::string temporary = path + ".tmp";
  std::error_code error = write_synced_file(temporary, text, path);
  if (!error) error = rename_file(temporary, path);
  if (error) unlink(temporary.c_str());
  return error;
}

std::error_code rename_file(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : last_error();
}

std::optional<std::string> set_file_aside(const std::string& path, std::string_view suffix) {
  std::string aside = concat(path, suffix);
  std::error_code error;
  for (int number = 2; fs::exists(aside, error); ++number) aside = concat(path, suffix, '.', number);
  if (error || rename_file(path, aside)) return {};
  return aside;
}

bool is_directory(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace loam
