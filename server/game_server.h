// The one place where the rules and the headless engine meet.
#pragma once

#include <functional>

#include "builtin/core.h"
#include "engine/headless/world.h"
#include "games/default/game.h"

namespace loam {

/// The folder of the modules' data that this program was built with.
std::string default_game_path();

class GameServer {
 public:
  /// Loads the rules and starts the world. Throws when either fails.
  GameServer(const headless::WorldOptions& options, headless::SettingsStore& settings, headless::Storage& storage,
             headless::Screen& screen, const std::function<void(Core&)>& load_modules = load_game);

  headless::World world;
  Core core;
};

}  // namespace loam
