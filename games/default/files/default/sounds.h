// The sound families of nodes. Each keeps what the caller has set and fills in the rest:
// .sounds = node_sound_dirt_defaults({.footstep = Sound{"default_grass_footstep", 0.4}})
#pragma once

#include "engine/api/looks.h"

namespace loam::base {

NodeSounds node_sound_defaults(NodeSounds sounds = {});
NodeSounds node_sound_stone_defaults(NodeSounds sounds = {});
NodeSounds node_sound_dirt_defaults(NodeSounds sounds = {});
NodeSounds node_sound_sand_defaults(NodeSounds sounds = {});
NodeSounds node_sound_wood_defaults(NodeSounds sounds = {});
NodeSounds node_sound_leaves_defaults(NodeSounds sounds = {});
NodeSounds node_sound_glass_defaults(NodeSounds sounds = {});
NodeSounds node_sound_water_defaults(NodeSounds sounds = {});

}  // namespace loam::base
