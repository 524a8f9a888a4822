/*
 * Builds the set of sounds for a node in layers, where the first value set wins. The caller's own
 * sounds come first, then a family such as stone or leaves fills gaps, and node_sound_defaults
 * fills what is still open. A family must therefore make its presets before it hands the set on,
 * or the general sounds would take their place.
 */
#include "default/sounds.h"

namespace loam::base {
namespace {

// Absence is the test, so a sound given with a gain of 0 counts as set and is kept.
void preset(std::optional<Sound>& sound, const char* name, double gain) {
  if (!sound) sound = Sound{name, gain};
}

}  // namespace

NodeSounds node_sound_defaults(NodeSounds sounds) {
  preset(sounds.footstep, "", 1.0);
  preset(sounds.dug, "default_dug_node", 0.25);
  preset(sounds.place, "default_place_node_hard", 1.0);
  return sounds;
}

// Names no placing sound, so stone gets the general "default_place_node_hard".
NodeSounds node_sound_stone_defaults(NodeSounds sounds) {
  preset(sounds.footstep, "default_hard_footstep", 0.5);
  preset(sounds.dug, "default_hard_footstep", 1.0);
  return node_sound_defaults(std::move(sounds));
}

NodeSounds node_sound_dirt_defaults(NodeSounds sounds) {
  preset(sounds.footstep, "default_dirt_footstep", 1.0);
  preset(sounds.dug, "default_dirt_footstep", 1.5);
  preset(sounds.place, "default_place_node", 1.0);
  return node_sound_defaults(std::move(sounds));
}

NodeSounds node_sound_sand_defaults(NodeSounds sounds) {
  preset(sounds.footstep, "default_sand_footstep", 0.2);
  preset(sounds.dug, "default_sand_footstep", 0.4);
  preset(sounds.place, "default_place_node", 1.0);
  return node_sound_defaults(std::move(sounds));
}

NodeSounds node_sound_wood_defaults(NodeSounds sounds) {
  preset(sounds.footstep, "default_wood_footstep", 0.5);
  preset(sounds.dug, "default_wood_footstep", 1.0);
  return node_sound_defaults(std::move(sounds));
}

NodeSounds node_sound_leaves_defaults(NodeSounds sounds) {
  preset(sounds.footstep, "default_grass_footstep", 0.35);
  preset(sounds.dug, "default_grass_footstep", 0.7);
  // Leaves are the one family that sets the digging sound; elsewhere it stays as the caller left
  // it.
  preset(sounds.dig, "default_dig_crumbly", 0.4);
  preset(sounds.place, "default_place_node", 1.0);
  return node_sound_defaults(std::move(sounds));
}

NodeSounds node_sound_glass_defaults(NodeSounds sounds) {
  preset(sounds.footstep, "default_glass_footstep", 0.5);
  preset(sounds.dug, "default_break_glass", 1.0);
  return node_sound_defaults(std::move(sounds));
}

// Sets the footstep alone; digging and placing sound as for a general node.
NodeSounds node_sound_water_defaults(NodeSounds sounds) {
  preset(sounds.footstep, "default_water_footstep", 0.2);
  return node_sound_defaults(std::move(sounds));
}

}  // namespace loam::base
