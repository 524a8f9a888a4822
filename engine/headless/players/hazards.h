// What the nodes around a player do to them: drowning, and damage by the second.
#pragma once

#include <cstdint>

#include "engine/api/map.h"
#include "engine/api/player.h"

namespace loam::headless {

/// `step` counts the player's steps from 1.
void suffer_hazards(const Map& map, Player& player, std::int64_t step);

}  // namespace loam::headless
