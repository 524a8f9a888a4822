// The layer of SQLite's file calls that the world is opened through. It lies over whatever layer SQLite uses by default
// and changes only what the world needs checked: whether a file such as the journal is there is known, never guessed
// from a failed look; a link, or a file that is not a regular one, is refused without being opened; the world is
// opened for writing or not at all; an open that fails names the system's reason; and a call that the disk failed
// is told from damage to the file.
#pragma once

#include <optional>
#include <string>

namespace loam::headless {

/// The name to open the world with. The first call registers the layer, over the default one of that moment, and not
/// as the new default.
const char* world_vfs();

/// What went wrong in the layer since the last take, on this thread.
struct WorldVfsTrouble {
  /// Why the layer refused a call itself, in words that follow "The world PATH ".
  std::string refusal;
  /// A read, write or delete that the disk failed: its errno, or 0 where the layer below gave none.
  std::optional<int> disk_error;
};
WorldVfsTrouble take_world_vfs_trouble();

}  // namespace loam::headless
