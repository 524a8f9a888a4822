// The texts of the world files that hold the players' respawn points.
#pragma once

#include <optional>

#include "support/string_map.h"
#include "support/vector.h"

namespace loam::beds {

struct SpawnFile {
  StringMap<Vec3> spawns;
  /// False when reading stopped at a line that is no entry.
  bool is_whole = true;
};

/// "beds_spawns": on each line x, y, z and a player's name, parted by blanks.
SpawnFile parse_spawns(std::string_view text);

/// The older "beds_player_spawns", a serialized table. Nothing when it is none; what is no position is left out.
std::optional<StringMap<Vec3>> parse_older_spawns(std::string_view text);

}  // namespace loam::beds
