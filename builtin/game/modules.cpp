/*
 * Keeps the names of the game's modules in load order, and the tables kept for them. load_as
 * records a name before it runs the loading function, so a module can already be found by name
 * while it loads.
 */
#include "builtin/game/modules.h"

#include <algorithm>

#include "support/files.h"

namespace loam {

Modules::Modules(Environment& environment, std::string game_path)
    : environment_(environment), game_path_(std::move(game_path)) {}

// A module may use those loaded before it to the last.
Modules::~Modules() {
  while (!tables_.empty()) tables_.pop_back();
}

Names Modules::get_modnames() const {
  Names names;
  for (const ModuleName& module : names_) names.push_back(module.name);
  return names;
}

std::optional<std::string> Modules::get_modpath(std::string_view name) const {
  const auto module = std::ranges::find(names_, name, &ModuleName::name);
  const bool is_loaded = module != names_.end();
  std::string path = concat(game_path_, environment_.host.directory_separator(), is_loaded ? module->folder : name);
  if (is_loaded || (name == "locales" && is_directory(path))) return path;
  return {};
}

void Modules::load_as(ModuleName name, const std::function<void()>& load) {
  // Checked before the name is added, so a refused duplicate leaves the list as it was.
  if (std::ranges::count(names_, name.name, &ModuleName::name))
    throw LoadError("Module ", name.name, " is loaded twice");
  // A deque leaves its elements in place as it grows at the end, so this view stays valid when
  // later names are added.
  const std::string_view kept_name = names_.emplace_back(std::move(name)).name;
  environment_.loading_module_ = kept_name;
  environment_.blame.run_as(kept_name, load);
  environment_.loading_module_.reset();
}

void Modules::keep(const std::type_info& type, std::shared_ptr<void> table) {
  tables_.push_back({&type, std::move(table)});
}

}  // namespace loam
