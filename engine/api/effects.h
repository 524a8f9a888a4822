// Sounds and particles.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/api/looks.h"
#include "support/vector.h"

namespace loam {

class Object;

/// A sound plays at a position, or at an object that it follows.
struct SoundParams {
  std::optional<Vec3> pos;
  const Object* object = nullptr;
  double gain = 1;
  double max_hear_distance = 32;
  double pitch = 1;
  bool loop = false;
};

using SoundHandle = int;

struct Particle {
  Vec3 pos, velocity, acceleration;
  double expirationtime = 1;
  double size = 1;
  bool collisiondetection = false;
  std::string texture;
  int glow = 0;
};

/// `amount` particles over `time` seconds, each drawn between the minima and the maxima.
struct ParticleSpawner {
  int amount = 1;
  double time = 1;
  Vec3 minpos, maxpos;
  Vec3 minvel, maxvel;
  Vec3 minacc, maxacc;
  double minexptime = 1, maxexptime = 1;
  double minsize = 1, maxsize = 1;
  bool vertical = false;
  std::string texture;
  int glow = 0;
};

class Effects {
 public:
  virtual ~Effects() = default;

  /// The name "" is silence.
  virtual SoundHandle sound_play(std::string_view name, const SoundParams& params) = 0;
  virtual void sound_stop(SoundHandle handle) = 0;
  virtual void add_particle(const Particle& particle) = 0;
  virtual void add_particlespawner(const ParticleSpawner& spawner) = 0;

  /// Plays an entry of a node's sound table, if it has that entry.
  void play_node_sound(const std::optional<Sound>& sound, Vec3 pos) {
    if (sound) sound_play(sound->name, {.pos = pos, .gain = sound->gain});
  }
};

}  // namespace loam
