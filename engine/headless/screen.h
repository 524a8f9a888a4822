// Where the headless engine's output goes: all that the players' clients would be shown, and the log.
#pragma once

#include <string_view>

#include "engine/api/effects.h"
#include "engine/api/host.h"

namespace loam::headless {

class Screen {
 public:
  virtual ~Screen() = default;

  virtual void log(LogLevel level, std::string_view text) = 0;
  virtual void chat(std::string_view player, std::string_view text) = 0;
  virtual void form(std::string_view player, std::string_view formname, std::string_view formspec) = 0;

  /// `params.pos` is filled in for a sound at an object.
  virtual void sound(SoundHandle, std::string_view /*name*/, const SoundParams& /*params*/) {}
  virtual void sound_stopped(SoundHandle) {}
  virtual void particles(std::string_view /*texture*/, int /*amount*/, Vec3 /*pos*/) {}
  /// What changed in a player's HUD, in a few words.
  virtual void hud(std::string_view /*player*/, std::string_view /*change*/) {}
  /// The server has ended a player's connection.
  virtual void disconnected(std::string_view /*player*/, std::string_view /*reason*/) {}
};

}  // namespace loam::headless
