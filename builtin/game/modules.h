// Loading the game's modules, and finding them and their folders again.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "builtin/environment.h"

namespace loam {

struct ModuleName {
  ModuleName(const char* name) : name(name), folder(name) {}
  /// For a module whose folder is not named after it.
  ModuleName(const char* name, const char* folder) : name(name), folder(folder) {}

  std::string name, folder;
};

class Modules {
 public:
  Modules(Environment& environment, std::string game_path);
  ~Modules();

  /// The names of the modules that are loaded or loading, in that order.
  Names get_modnames() const;
  /// Nothing when no such module is installed. A folder "locales" beside the modules counts as one.
  std::optional<std::string> get_modpath(std::string_view name) const;

  /// The table of the loaded module of that class, or null.
  template <class Module>
  Module* find_module() const {
    for (const Table& table : tables_)
      if (*table.type == typeid(Module)) return static_cast<Module*>(table.object.get());
    return nullptr;
  }

 protected:
  /// Runs `load` with that module as the one that is loading.
  void load_as(ModuleName name, const std::function<void()>& load);
  void keep(const std::type_info& type, std::shared_ptr<void> table);

 private:
  struct Table {
    const std::type_info* type;
    std::shared_ptr<void> object;
  };

  Environment& environment_;
  std::string game_path_;
  /// Every `mod_origin` is a view of a name in here.
  std::deque<ModuleName> names_;
  std::vector<Table> tables_;
};

}  // namespace loam
