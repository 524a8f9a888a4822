/*
 * Compares each player's hit points with those of the previous server step and plays one sound for
 * a drop, however many hits caused it; joining sets the starting value.
 */
#include "damage_noise/damage_noise.h"

namespace loam::damage_noise {

DamageNoise::DamageNoise(Core& core) {
  core.register_on_joinplayer([this](Player& player) { damage[player.name()] = player.get_hp(); });
  core.register_globalstep([this, &core](double) {
    for (const Player* player : core.players.get_connected_players())
      if (std::exchange(damage[player->name()], player->get_hp()) > player->get_hp())
        core.effects.sound_play("hurt", {.pos = player->get_pos(), .gain = 0.4, .max_hear_distance = 10});
  });
}

}  // namespace loam::damage_noise
