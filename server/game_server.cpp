/*
 * Builds the world, then the rules on top of it, and starts the world only when the modules are
 * loaded, so that their events and content are there from the start.
 */
#include "server/game_server.h"

#include "builtin/client/client_core.h"
#include "engine/headless/items/content_registry.h"

namespace loam {

std::string default_game_path() { return LOAM_GAME_PATH; }

// `core` is made from parts of `world`, so the class has to declare `world` first: members are
// initialised in that order.
GameServer::GameServer(const headless::WorldOptions& options, headless::SettingsStore& settings,
                       headless::Storage& storage, headless::Screen& screen,
                       const std::function<void(Core&)>& load_modules)
    : world(options, settings, storage, screen), core(world.host(), world.engine(), world.content()) {
  load_modules(core);
  world.start(core.events(), [](Host& host, Client& client) { return std::make_unique<ClientCore>(host, client); });
}

}  // namespace loam
