/*
 * Starts the built-in game layer: constructing a Core sets up its bases, then its members, and
 * then has the built-in parts register themselves on it. Engine is built early because later bases
 * take players, inventories and server from it. The remaining functions combine the replaceable
 * protection hook, the accounts and the callback lists.
 */
#include "builtin/core.h"

#include "builtin/game/init.h"
#include "builtin/tralex/tralex.h"

namespace loam {

Core::Core(Host& host, const Engine& engine, Registrar& registrar)
    : Environment(host),
      Engine(engine),
      Registry(*this, registrar, *this),
      Callbacks(static_cast<Environment&>(*this)),
      PlayerSteps(*this, players),
      PrivilegeRegistry(static_cast<Callbacks&>(*this)),
      CommandRegistry(static_cast<Environment&>(*this)),
      DetachedInventories(*this, inventories),
      Modules(*this, server.get_gamepath()),
      tralex_(std::make_unique<Tralex>(*this, *this)),
      events_(make_events(*this)) {
  // The order counts: callbacks run in the order in which they are registered here, and before those of any module.
  const auto builtin_shared = std::make_shared<BuiltinShared>();
  load_placing(*this, builtin_shared);
  load_dropping(*this);
  load_digging(*this);
  load_eating(*this);
  start_registry(tralex_->make_gettext_pair("locales").gettext_func);
  register_globalstep(hook(&PlayerSteps::step, *this));
  // Has to come before load_chat, which receives the result; it stays empty unless profiler.load
  // is on.
  const auto profiler = settings.is_on("profiler.load") ? std::optional(load_profiler(*this)) : std::nullopt;
  register_globalstep(hook(&DeferredCalls::step, after));
  load_item_entity(*this);
  load_throwing(*this);
  load_item_collection(*this);
  load_privileges(*this);
  load_auth(*this);
  load_help(*this);
  load_chat(*this, profiler);
  load_static_spawn(*this);
  load_falling(*this, *builtin_shared);
  register_on_joinplayer(hook(&StatusBars::on_joinplayer, hud));
  register_on_leaveplayer(hook(&StatusBars::on_leaveplayer, hud));
  load_statbars(*this);
}

// Defined here, where Tralex is a complete type, since the header only declares it and unique_ptr
// needs the whole type to delete it.
Core::~Core() = default;

std::string Core::world_file(std::string_view name) const {
  return concat(server.get_worldpath(), host.directory_separator(), name);
}

// The privilege is looked up only once the hook reports protection, so unprotected positions cost
// no account access.
bool Core::is_protected(NodePos pos, std::string_view name) const {
  return protection(pos, name) && !accounts.check_player_privs(name, "protection_bypass");
}

void Core::record_protection_violation(NodePos pos, std::string_view name) const {
  registered_on_protection_violation.run(pos, name);
}

}  // namespace loam
