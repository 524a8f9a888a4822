// The engine table: the one object through which a module reaches the engine and the built-in game layer.
//
// Core adds little of its own. Each base and each member is a facility with a file of its own:
//
//   Environment          settings, random, log
//   Engine               content, map, objects, players, inventories, effects, server
//   ItemActions          item_place, node_dig, handle_node_drops and the other replaceable defaults
//   Registry             register_node, register_craft, register_entity, override_item, registered_items, ...
//   Callbacks            register_globalstep, register_on_joinplayer, ...
//   PlayerSteps          register_playerstep
//   PrivilegeRegistry    register_privilege
//   CommandRegistry      register_chatcommand
//   DetachedInventories  create_detached_inventory
//   Modules              get_modpath, find_module
#pragma once

#include <memory>

#include "builtin/common/after.h"
#include "builtin/common/chatcommands.h"
#include "builtin/environment.h"
#include "builtin/game/accounts.h"
#include "builtin/game/callbacks.h"
#include "builtin/game/detached_inventory.h"
#include "builtin/game/hud.h"
#include "builtin/game/item_actions.h"
#include "builtin/game/modules.h"
#include "builtin/game/player_steps.h"
#include "builtin/game/privileges.h"
#include "builtin/game/register.h"
#include "builtin/game/weather.h"
#include "engine/api/engine.h"
#include "support/hook.h"

namespace loam {

class Tralex;

class Core final : public Environment,
                   public Engine,
                   public ItemActions,
                   public Registry,
                   public Callbacks,
                   public PlayerSteps,
                   public PrivilegeRegistry,
                   public CommandRegistry<ChatCommand>,
                   public DetachedInventories,
                   public Modules {
 public:
  /// Loads the built-in game layer. Throws LoadError.
  Core(Host& host, const Engine& engine, Registrar& registrar);
  ~Core() override;

  /// Loads a module that has a table: constructs Module(core, needs...), which lives as long as the Core.
  template <class Module, class... Needs>
  Module& load(ModuleName name, Needs&... needs) {
    std::shared_ptr<Module> table;
    load_as(std::move(name), [&] { table = std::make_shared<Module>(*this, needs...); });
    keep(typeid(Module), table);
    return *table;
  }

  /// Loads a module without state: calls start(core, needs...).
  template <class Start, class... Needs>
  void load(ModuleName name, const Start& start, Needs&... needs) {
    load_as(std::move(name), [&] { start(*this, needs...); });
  }

  /// What the engine calls once the modules are loaded.
  Events& events() { return *events_; }

  /// core.after(seconds, function)
  DeferredCalls after{blame};
  Accounts accounts{*this};
  StatusBars hud;
  Weather weather;
  Tralex& tralex() { return *tralex_; }

  ItemStack stack(std::string_view item_string) const { return {content, item_string}; }
  /// The path of a file in the world's folder.
  std::string world_file(std::string_view name) const;

  void register_on_mapgen_init(const std::function<void(const MapgenParams&)>& func) { func(map.get_mapgen_params()); }

  /// Whether a position is protected against a player; "" asks for nobody. A protection module wraps this.
  std::function<bool(NodePos, std::string_view name)> protection = [](NodePos, std::string_view) { return false; };
  /// Asks `protection`, which holders of `protection_bypass` pass.
  bool is_protected(NodePos pos, std::string_view name) const;
  void record_protection_violation(NodePos pos, std::string_view name) const;

 private:
  std::unique_ptr<Tralex> tralex_;
  std::unique_ptr<Events> events_;
};

}  // namespace loam
