#include "builtin/init.h"

#include "builtin/client/client_core.h"
#include "builtin/core.h"

namespace loam {
namespace {

std::string main_menu_script(const StartUp& start_up) {
  const std::string chosen = start_up.host.settings().get("main_menu_script").value_or("");
  return chosen.empty() ? concat(start_up.mainmenu_path, start_up.host.directory_separator(), "init") : chosen;
}

void require(bool given, const StartUp& start_up) {
  if (!given) throw LoadError("The engine supplies too little for an environment of type ", start_up.kind);
}

}  // namespace

std::unique_ptr<Environment> start_environment(const StartUp& start_up) {
  Host& host = start_up.host;
  if (start_up.kind == "game") {
    require(start_up.engine && start_up.registrar, start_up);
    return std::make_unique<Core>(host, *start_up.engine, *start_up.registrar);
  }
  if (start_up.kind == "client") {
    require(start_up.client, start_up);
    return std::make_unique<ClientCore>(host, *start_up.client);
  }
  if (start_up.kind != "mainmenu" && start_up.kind != "async")
    throw LoadError("Unrecognized builtin initialization type ", start_up.kind, "!");

  require(start_up.load_script != nullptr, start_up);
  auto environment = std::make_unique<Environment>(host);
  const std::string worker_script =
      concat(environment->get_builtin_path(), "async", host.directory_separator(), "init");
  start_up.load_script(*environment, start_up.kind == "async" ? worker_script : main_menu_script(start_up));
  return environment;
}

}  // namespace loam
