// The start-up of a script environment of the kind that the engine names.
#pragma once

#include <functional>
#include <memory>

#include "builtin/environment.h"
#include "engine/api/client.h"
#include "engine/api/engine.h"

namespace loam {

struct StartUp {
  /// "game", "client", "mainmenu" or "async".
  std::string_view kind;
  Host& host;

  // For "game".
  const Engine* engine = nullptr;
  Registrar* registrar = nullptr;
  // For "client".
  Client* client = nullptr;
  // The main menu and the background worker are the host's own; it is handed the path of the one to run.
  std::function<void(Environment&, const std::string& path)> load_script;
  std::string mainmenu_path;
};

/// Gives a Core for "game" and a ClientCore for "client". Throws LoadError.
std::unique_ptr<Environment> start_environment(const StartUp& start_up);

}  // namespace loam
