// The wooden and the iron trapdoor. Each new signal flips one; the wooden one also yields to a right-click.
#pragma once

#include "builtin/core.h"

namespace loam::doors {

void register_trapdoors(Core& core);

inline void play_door_sound(Effects& effects, NodePos pos, bool opens) {
  effects.sound_play(opens ? "door_open" : "door_close", {.pos = pos, .gain = 0.3, .max_hear_distance = 10});
}

}  // namespace loam::doors
