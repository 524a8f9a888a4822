// A small map in characters of what lies around a player, seen from above.
#pragma once

#include "builtin/core.h"
#include "server/output.h"

namespace loam {

void draw_surroundings(const Core& core, const Player& player, Output& output);

}  // namespace loam
