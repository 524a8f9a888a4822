/*
 * Turns sound and particle requests into reports to the screen; the only state it keeps is the
 * last sound handle given out.
 */
#include "engine/headless/screen_effects.h"

#include <limits>

#include "engine/api/object.h"
#include "engine/headless/screen.h"

namespace loam::headless {
namespace {
constexpr SoundHandle SILENCE = 0;
}

SoundHandle ScreenEffects::sound_play(std::string_view name, const SoundParams& params) {
  if (name.empty()) return SILENCE;
  SoundParams placed = params;
  // Read once, as the sound starts: the report does not follow the object afterwards.
  if (params.object) placed.pos = params.object->get_pos();
  // Handles count up from 1. After the highest one the remainder is 0, so the next is 1 again and
  // never SILENCE.
  last_sound_ = last_sound_ % std::numeric_limits<SoundHandle>::max() + 1;
  screen_.sound(last_sound_, name, placed);
  return last_sound_;
}

void ScreenEffects::sound_stop(SoundHandle handle) {
  if (handle != SILENCE) screen_.sound_stopped(handle);
}

void ScreenEffects::add_particle(const Particle& particle) { screen_.particles(particle.texture, 1, particle.pos); }

void ScreenEffects::add_particlespawner(const ParticleSpawner& spawner) {
  screen_.particles(spawner.texture, spawner.amount, (spawner.minpos + spawner.maxpos) / 2);
}

}  // namespace loam::headless
