#include "engine/headless/storage/world_vfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/headless/storage/storage.h"
#include "engine/headless/storage/vfs_layer.h"
#include "support/files.h"
#include "support/text.h"

namespace loam::headless {
namespace {

thread_local WorldVfsTrouble trouble;

sqlite3_vfs* usual = nullptr;

/// A file: ours in front, the usual layer's behind it in the same allocation.
struct WorldFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<WorldFile*>(file)->real; }

bool is_disk_failure(int result) {
  // A read that ends early is how SQLite finds the end of a file.
  return (result & 0xff) == SQLITE_IOERR && result != SQLITE_IOERR_SHORT_READ && result != SQLITE_IOERR_NOMEM;
}

/// Notes the errno of a call that the disk failed: the usual layer gives a read that the disk fails as damage, which it
/// is not, and a delete that it fails as a bare "disk I/O error".
int noted(int result) {
  // A file to delete that is gone already is no failure.
  if (is_disk_failure(result) && result != SQLITE_IOERR_DELETE_NOENT) trouble.disk_error = errno;
  return result;
}

/// Passes a call of the file on to the usual layer's, noting a failure of the disk where `watched`.
template <auto Method, bool watched>
struct Forward;
template <class Result, class... Arguments, Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...),
          bool watched>
struct Forward<Method, watched> {
  static Result call(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* const inner = real(file);
    if constexpr (watched) {
      errno = 0;
      return noted((inner->pMethods->*Method)(inner, arguments...));
    } else {
      return (inner->pMethods->*Method)(inner, arguments...);
    }
  }
};
template <auto Method>
constexpr auto forward = Forward<Method, false>::call;
template <auto Method>
constexpr auto watch = Forward<Method, true>::call;

const sqlite3_io_methods METHODS = {
    3,
    forward<&sqlite3_io_methods::xClose>,
    watch<&sqlite3_io_methods::xRead>,
    watch<&sqlite3_io_methods::xWrite>,
    watch<&sqlite3_io_methods::xTruncate>,
    watch<&sqlite3_io_methods::xSync>,
    watch<&sqlite3_io_methods::xFileSize>,
    forward<&sqlite3_io_methods::xLock>,
    forward<&sqlite3_io_methods::xUnlock>,
    forward<&sqlite3_io_methods::xCheckReservedLock>,
    forward<&sqlite3_io_methods::xFileControl>,
    forward<&sqlite3_io_methods::xSectorSize>,
    forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    forward<&sqlite3_io_methods::xShmMap>,
    forward<&sqlite3_io_methods::xShmLock>,
    forward<&sqlite3_io_methods::xShmBarrier>,
    forward<&sqlite3_io_methods::xShmUnmap>,
    forward<&sqlite3_io_methods::xFetch>,
    forward<&sqlite3_io_methods::xUnfetch>,
};

int refuse(std::string reason, int result) {
  trouble.refusal = std::move(reason);
  return result;
}

/// The file itself, never what a link leads to; the look goes through the files' seam, so that a test can fail it.
std::error_code look_at(const char* path, struct stat& found) {
  if (const std::error_code fault = file_fault(FileCall::stat, path)) return fault;
  return lstat(path, &found) == 0 ? std::error_code{} : std::error_code{errno, std::generic_category()};
}

/// How a refusal names a file: the world's own is the subject of the message already.
std::string refusal_about(bool is_world, const char* path, std::string_view what) {
  return is_world ? std::string(what) : concat("cannot be opened: ", path, ' ', what);
}

enum class Look { missing, regular, refused };

/// Whether a file of the world is there, as a regular file. Anything else, and a look that fails, refuses what asked:
/// nothing may be guessed of a journal, and nothing else may be opened in its place, since the open of a FIFO would
/// never end.
Look look_for(const char* path, struct stat& found, bool is_world) {
  const std::error_code error = look_at(path, found);
  if (error == std::errc::no_such_file_or_directory) return Look::missing;
  if (error) {
    refuse(concat("cannot be opened: whether ", is_world ? "it" : path, " is there cannot be told (", error.message(),
                  "), and it is left as it is"),
           0);
    return Look::refused;
  }
  if (S_ISREG(found.st_mode)) return Look::regular;
  refuse(refusal_about(is_world, path, concat("is ", kind_of_file(found.st_mode), ", and is left as it is")), 0);
  return Look::refused;
}

int open_file(sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* out_flags) {
  WorldFile& ours = *reinterpret_cast<WorldFile*>(file);
  ours.base.pMethods = nullptr;
  ours.real = reinterpret_cast<sqlite3_file*>(&ours + 1);
  const bool is_world = flags & SQLITE_OPEN_MAIN_DB;
  struct stat found {};
  if (path && (is_world || flags & SQLITE_OPEN_MAIN_JOURNAL) && look_for(path, found, is_world) == Look::refused)
    return SQLITE_CANTOPEN;
  int given = 0;
  errno = 0;
  const int result = usual->xOpen(usual, path, ours.real, flags, &given);
  // Where it fell back to reading, this is what refused the writing.
  const int refused_by = errno;
  if (out_flags) *out_flags = given;
  if ((result & 0xff) == SQLITE_CANTOPEN && refused_by != 0) {
    // The usual layer says only "unable to open database file", without the system's reason, such as a limit on
    // open files.
    const std::string reason = concat("cannot be opened (", std::generic_category().message(refused_by), ")");
    refuse(is_world ? reason : concat("cannot be read or written: ", path ? path : "a temporary file", ' ', reason), 0);
  }
  // Where the usual file has methods, SQLite closes it even after a failure, and so through ours.
  if (!ours.real->pMethods) return result;
  ours.base.pMethods = &METHODS;
  if (result != SQLITE_OK || !path || !(flags & SQLITE_OPEN_READWRITE) || !(given & SQLITE_OPEN_READONLY))
    return result;

  // The usual layer falls back to reading a file that cannot be opened for writing, and every save would fail. What
  // refused the writing is asked again, for the reason.
  ours.real->pMethods->xClose(ours.real);
  ours.base.pMethods = nullptr;
  const int probe = open(path, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  // A refusal that has passed by the time of the probe is still the reason, and is named as such.
  const std::string reason = probe < 0         ? std::generic_category().message(errno)
                             : refused_by != 0 ? concat(std::generic_category().message(refused_by), ", for a moment")
                                               : "it opened only for reading";
  if (probe >= 0) close(probe);
  return refuse(refusal_about(is_world, path,
                              concat("opens only for reading: writing is refused (", reason,
                                     "), and a run that could not save is not started")),
                SQLITE_CANTOPEN);
}

int access_file(sqlite3_vfs*, const char* path, int flags, int* out) {
  if (flags != SQLITE_ACCESS_EXISTS) return usual->xAccess(usual, path, flags, out);
  struct stat found {};
  switch (look_for(path, found, false)) {
    case Look::missing: *out = 0; return SQLITE_OK;
    // As the usual layer: an empty journal holds nothing to roll back.
    case Look::regular: *out = found.st_size > 0; return SQLITE_OK;
    case Look::refused: break;
  }
  return SQLITE_IOERR_ACCESS;
}

int delete_file(sqlite3_vfs*, const char* path, int sync_folder) {
  errno = 0;
  return noted(usual->xDelete(usual, path, sync_folder));
}

int full_path(sqlite3_vfs*, const char* path, int size, char* out) {
  const int result = usual->xFullPathname(usual, path, size, out);
  if (result != SQLITE_OK_SYMLINK) return result;
  // The usual layer tells of a link anywhere on the way to the file; only one in the file's own place is refused, so
  // that a world's folder may be reached through links.
  struct stat found {};
  const std::error_code error = look_at(path, found);
  if (error == std::errc::no_such_file_or_directory) return SQLITE_OK;
  if (error)
    return refuse(concat("cannot be opened: whether it is a symbolic link cannot be told (", error.message(), ")"),
                  SQLITE_CANTOPEN);
  if (!S_ISLNK(found.st_mode)) return SQLITE_OK;
  return refuse(concat("is ", kind_of_file(found.st_mode), ", and is left as it is"), SQLITE_OK_SYMLINK);
}

sqlite3_vfs make_world_vfs() {
  usual = sqlite3_vfs_find(nullptr);
  if (!usual) throw StorageError("SQLite has no VFS");
  sqlite3_vfs vfs = layer_over(*usual, "loam_world", sizeof(WorldFile));
  vfs.xOpen = open_file;
  vfs.xDelete = delete_file;
  vfs.xAccess = access_file;
  vfs.xFullPathname = full_path;
  return vfs;
}

}  // namespace

const char* world_vfs() {
  static sqlite3_vfs vfs = make_world_vfs();
  static const int registered = sqlite3_vfs_register(&vfs, 0);
  if (registered != SQLITE_OK)
    throw StorageError(concat("SQLite's layer for the world cannot be registered: ", sqlite3_errstr(registered)));
  return vfs.zName;
}

WorldVfsTrouble take_world_vfs_trouble() { return std::exchange(trouble, {}); }

}  // namespace loam::headless
