#include "support/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <random>

#include "support/text.h"

namespace loam {
namespace {

std::mutex fault_mutex;
FileFault fault_set;
/// So that a program without a fault pays nothing for the seam but this.
std::atomic<bool> has_fault = false;

std::error_code last_error() { return {errno, std::generic_category()}; }

/// What stands where a regular file should, by the kind of file it is. A folder keeps the system's own EISDIR.
class NotRegularCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "not a regular file"; }
  std::string message(int kind) const override { return concat("it is ", kind_of_file(static_cast<mode_t>(kind))); }
};

const NotRegularCategory not_regular_category;

std::error_code not_regular(mode_t mode) {
  if (S_ISDIR(mode)) return std::make_error_code(std::errc::is_a_directory);
  return {static_cast<int>(mode & S_IFMT), not_regular_category};
}

/// Every call to the system passes through here, so that a test can make any of them fail as a disk would. -1, with
/// errno set, for a call that the fault fails.
template <class Call>
auto system_call(FileCall kind, const std::string& path, Call call) -> decltype(call()) {
  if (const std::error_code fault = file_fault(kind, path)) {
    errno = fault.value();
    return -1;
  }
  return call();
}

int open_file(const std::string& path, int flags, mode_t mode = 0) {
  return system_call(FileCall::open, path, [&] { return open(path.c_str(), flags | O_CLOEXEC, mode); });
}

/// Opens a file that must be a regular one without waiting for a writer or a reader at a FIFO, which would otherwise
/// hold the open for ever, deaf to signals. -1 with `error` set when it cannot be opened or is something else.
int open_regular(const std::string& path, int flags, std::error_code& error) {
  const int descriptor = open_file(path, flags | O_NONBLOCK);
  if (descriptor < 0) {
    // A FIFO that nobody reads refuses a write this way.
    struct stat found {};
    error = errno == ENXIO && stat(path.c_str(), &found) == 0 ? not_regular(found.st_mode) : last_error();
    return -1;
  }
  struct stat found {};
  if (fstat(descriptor, &found) != 0)
    error = last_error();
  else if (!S_ISREG(found.st_mode))
    error = not_regular(found.st_mode);
  if (!error) return descriptor;
  close(descriptor);
  return -1;
}

/// Closes its descriptor, keeping the errno of what failed before.
struct Descriptor {
  int number;
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    const int failure = errno;
    if (number >= 0) close(number);
    errno = failure;
  }
};

std::error_code write_all(int descriptor, const std::string& path, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count =
        system_call(FileCall::write, path, [&] { return write(descriptor, text.data(), text.size()); });
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return last_error();
    text.remove_prefix(static_cast<size_t>(count));
  }
  return {};
}

std::error_code sync_file(int descriptor, const std::string& path) {
  return system_call(FileCall::sync, path, [&] { return fsync(descriptor); }) == 0 ? std::error_code{} : last_error();
}

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == path.npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

/// Only a process that may give files away sets another owner; any other keeps the group where it is a member of it.
std::error_code give_to_owner_of(int descriptor, const struct stat& model) {
  if (fchown(descriptor, model.st_uid, model.st_gid) == 0 || (errno == EPERM && geteuid() != 0)) return {};
  return last_error();
}

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

/// Makes `path`, empty, with the permissions and owner that write_synced_file gives it. -1 with errno set when that
/// fails; nothing is left then.
int make_empty(const std::string& path, const std::string& replaced, FileAccess access) {
  const mode_t usual = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
  const int descriptor =
      open_file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, access == FileAccess::owner_only ? OWNER_ONLY : usual);
  if (descriptor < 0) return -1;
  struct stat old {};
  const bool replaces = lstat(replaced.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  struct stat folder {};
  std::error_code error;
  if (!replaces && stat(folder_of(path).c_str(), &folder) != 0) error = last_error();
  if (!error) error = give_to_owner_of(descriptor, replaces ? old : folder);
  // A change of owner may clear the set-id bits, so the permissions come after it. A file left to the umask needs none.
  if (!error && (replaces || access == FileAccess::owner_only) &&
      fchmod(descriptor, replaces ? old.st_mode & 07777 : OWNER_ONLY) != 0)
    error = last_error();
  if (!error) return descriptor;
  close(descriptor);
  (void)remove_file(path);
  errno = error.value();
  return -1;
}

constexpr std::string_view TEMPORARY_LETTERS = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr size_t TEMPORARY_MARK_SIZE = 6;

/// What a write cut short by a kill left beside `path`: nothing else ever takes such a name, so they cannot pile up.
void remove_leftover_temporaries(const std::string& path) {
  const std::string folder = folder_of(path);
  const std::string prefix = concat(path.substr(path.rfind('/') + 1), ".tmp.");
  std::vector<std::string> names;
  if (list_folder(folder, names)) return;
  for (const std::string& name : names) {
    const std::string_view mark = std::string_view(name).substr(std::min(prefix.size(), name.size()));
    if (name.starts_with(prefix) && mark.size() == TEMPORARY_MARK_SIZE &&
        mark.find_first_not_of(TEMPORARY_LETTERS) == mark.npos)
      (void)remove_file(concat(folder, '/', name));
  }
}

/// Writes a new file beside `path`, of a name that nobody can take first: were it known, something planted under it
/// would only make the write try another. Gives its name in `temporary`; nothing is left when that fails.
std::error_code write_temporary(const std::string& path, std::string_view text, const std::string& replaced,
                                FileAccess access, std::string& temporary) {
  remove_leftover_temporaries(path);
  std::random_device random;
  for (int tries = 0; tries < 100; ++tries) {
    temporary = concat(path, ".tmp.");
    for (size_t letter = 0; letter < TEMPORARY_MARK_SIZE; ++letter)
      temporary += TEMPORARY_LETTERS[random() % TEMPORARY_LETTERS.size()];
    const std::error_code error = write_synced_file(temporary, text, replaced, access);
    if (error != std::errc::file_exists) return error;
  }
  return std::make_error_code(std::errc::file_exists);
}

}  // namespace

void set_file_fault(FileFault fault) {
  const std::scoped_lock lock(fault_mutex);
  has_fault = static_cast<bool>(fault);
  fault_set = std::move(fault);
}

std::error_code file_fault(FileCall call, const std::string& path) {
  if (!has_fault) return {};
  FileFault fault;
  {
    const std::scoped_lock lock(fault_mutex);
    fault = fault_set;
  }
  return fault ? fault(call, path) : std::error_code{};
}

std::error_code write_synced_file(const std::string& path, std::string_view text, const std::string& replaced,
                                  FileAccess access) {
  const Descriptor file(make_empty(path, replaced, access));
  if (file.number < 0) return last_error();
  std::error_code error = write_all(file.number, path, text);
  if (!error) error = sync_file(file.number, path);
  if (error) (void)remove_file(path);
  return error;
}

FileText read_file(const std::string& path) {
  std::error_code error;
  const Descriptor file(open_regular(path, O_RDONLY, error));
  if (file.number < 0) return {.error = error};
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t count = system_call(FileCall::read, path, [&] { return read(file.number, buffer, sizeof buffer); });
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {.error = last_error()};
    if (count == 0) return {.text = std::move(text)};
    text.append(buffer, static_cast<size_t>(count));
  }
}

std::error_code write_file(const std::string& path, std::string_view text, FileAccess access) {
  const FileText old = read_file(path);
  if (old.text == text) return {};
  if (!old.text && !old.is_missing()) return old.error;
  std::string temporary;
  if (const std::error_code error = write_temporary(path, text, path, access, temporary)) return error;
  const std::error_code moved = rename_file(temporary, path);
  if (moved) (void)remove_file(temporary);
  return moved;
}

std::error_code make_file_to_add_to(const std::string& path) {
  const Descriptor file(open_file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666));
  if (file.number >= 0) {
    struct stat folder {};
    if (stat(folder_of(path).c_str(), &folder) != 0) return last_error();
    return give_to_owner_of(file.number, folder);
  }
  if (errno != EEXIST) return last_error();
  struct stat found {};
  if (lstat(path.c_str(), &found) != 0) return last_error();
  return S_ISLNK(found.st_mode) ? not_regular(found.st_mode) : std::error_code{};
}

FileToAddTo::~FileToAddTo() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::error_code FileToAddTo::open(const std::string& path) {
  if (const std::error_code error = make_file_to_add_to(path)) return error;
  std::error_code error;
  const int descriptor = open_regular(path, O_WRONLY | O_APPEND | O_NOFOLLOW, error);
  if (descriptor < 0) return error;
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = descriptor;
  path_ = path;
  return {};
}

std::error_code FileToAddTo::add(std::string_view text) { return write_all(descriptor_, path_, text); }

std::error_code rename_file(const std::string& from, const std::string& to) {
  const int result = system_call(FileCall::rename, from, [&] { return std::rename(from.c_str(), to.c_str()); });
  return result == 0 ? std::error_code{} : last_error();
}

std::error_code remove_file(const std::string& path) {
  const int result = system_call(FileCall::remove, path, [&] { return unlink(path.c_str()); });
  return result == 0 || errno == ENOENT ? std::error_code{} : last_error();
}

std::error_code sync_folder(const std::string& path) {
  const Descriptor folder(open_file(path, O_RDONLY | O_DIRECTORY));
  if (folder.number < 0) return last_error();
  return sync_file(folder.number, path);
}

std::error_code list_folder(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  Descriptor folder(open_file(path, O_RDONLY | O_DIRECTORY));
  if (folder.number < 0) return last_error();
  if (const std::error_code fault = file_fault(FileCall::list, path)) return fault;
  DIR* const listing = fdopendir(folder.number);
  if (!listing) return last_error();
  folder.number = -1;  // The listing closes it.
  errno = 0;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const std::error_code error = errno ? last_error() : std::error_code{};
  closedir(listing);
  return error;
}

std::optional<std::string> aside_name(const std::string& path, std::string_view suffix, std::error_code& error) {
  std::string aside = concat(path, suffix);
  struct stat taken {};
  const auto look = [&] { return system_call(FileCall::stat, aside, [&] { return lstat(aside.c_str(), &taken); }); };
  for (int number = 2; look() == 0; ++number) aside = concat(path, suffix, '.', number);
  error = errno == ENOENT ? std::error_code{} : last_error();
  if (error) return {};
  return aside;
}

std::optional<std::string> set_file_aside(const std::string& path, std::string_view suffix) {
  std::error_code error;
  auto aside = aside_name(path, suffix, error);
  if (!aside || rename_file(path, *aside)) return {};
  return aside;
}

std::optional<std::string> copy_file_aside(const std::string& path, std::string_view text, std::string_view suffix) {
  std::error_code error;
  auto aside = aside_name(path, suffix, error);
  if (!aside) return {};
  std::string temporary;
  if (write_temporary(*aside, text, path, FileAccess::usual, temporary)) return {};
  if (rename_file(temporary, *aside)) {
    (void)remove_file(temporary);
    return {};
  }
  return aside;
}

bool is_directory(const std::string& path) {
  struct stat found {};
  return stat(path.c_str(), &found) == 0 && S_ISDIR(found.st_mode);
}

std::string_view kind_of_file(mode_t mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISLNK(mode)) return "a symbolic link, which is never followed";
  if (S_ISDIR(mode)) return "a folder, not a regular file";
  if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
  if (S_ISSOCK(mode)) return "a socket, not a regular file";
  if (S_ISCHR(mode)) return "a character device, not a regular file";
  if (S_ISBLK(mode)) return "a block device, not a regular file";
  return "not a regular file";
}

}  // namespace loam
