// One looped sound for all the flames of an area.
#include "fire/fire.h"

namespace loam::fire {
namespace {

constexpr size_t LARGE_FIRE = 9;

// Eight flames give the small sound and nine the large one; none gives no sound.
std::optional<Sound> sound_of(size_t flames) {
  if (flames == 0) return {};
  return flames >= LARGE_FIRE ? Sound{"fire_large", 0.7} : Sound{"fire_small", 0.9};
}

}  // namespace

std::pair<NodePos, NodePos> Fire::get_area_p0p1(NodePos pos) {
  // Rounding down keeps areas even below zero: -1 / 6 floors to -1, so the area runs from -6 to
  // -1, and 7 falls in 6 to 11.
  const NodePos low = to_node(vector::floor(Vec3(pos) / D) * D);
  return {low, low + NodePos{D - 1, D - 1, D - 1}};
}

void Fire::update_sounds_around(NodePos pos) {
  const auto [low, high] = get_area_p0p1(pos);
  const auto wanted = sound_of(core_.map.find_nodes_in_area(low, high, flames_).size());
  const std::uint64_t key = hash_node_position(low);

  if (const LoopedSound* playing = lookup(sounds, key)) {
    // A loop of the right name plays on without a restart. Otherwise it is stopped before its
    // entry goes, as the handle is kept nowhere else.
    if (wanted && wanted->name == playing->name) return;
    core_.effects.sound_stop(playing->handle);
    sounds.erase(key);
  }
  if (!wanted) return;
  const SoundParams loop{.pos = Vec3(low + high) / 2, .gain = wanted->gain, .max_hear_distance = 16, .loop = true};
  sounds[key] = {core_.effects.sound_play(wanted->name, loop), wanted->name};
}

}  // namespace loam::fire
