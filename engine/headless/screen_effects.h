// Sounds and particles, which the headless engine only reports.
#pragma once

#include "engine/api/effects.h"

namespace loam::headless {

class Screen;

class ScreenEffects final : public Effects {
 public:
  explicit ScreenEffects(Screen& screen) : screen_(screen) {}

  SoundHandle sound_play(std::string_view name, const SoundParams& params) override;
  void sound_stop(SoundHandle handle) override;
  void add_particle(const Particle& particle) override;
  void add_particlespawner(const ParticleSpawner& spawner) override;

 private:
  Screen& screen_;
  SoundHandle last_sound_ = 0;
};

}  // namespace loam::headless
