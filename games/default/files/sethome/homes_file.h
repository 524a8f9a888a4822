// The text of the world file "homes", which held the players' homes before they were saved with the players.
#pragma once

#include "support/string_map.h"
#include "support/vector.h"

namespace loam::sethome {

/// An entry is x, y, z and a player's name, parted by single blanks and followed by a line end. All else is skipped.
StringMap<Vec3> parse_homes(std::string_view text);

}  // namespace loam::sethome
