/*
 * Keeps the privilege definitions, decides which hooks hear of a grant or a revocation, and turns
 * privilege sets into text and back. load_privileges fills the registry with the built-in set at
 * start, reading the creative setting once. Later lookups by name reach the definitions through
 * run_priv_callbacks, where a privilege's own hook can keep the general callbacks from running.
 */
#include "builtin/game/privileges.h"

#include "builtin/game/init.h"

namespace loam {

// Registering a name again replaces the earlier definition. An unset give_to_admin is settled
// here, so a stored definition has a value there.
void PrivilegeRegistry::register_privilege(std::string_view name, PrivilegeDefinition definition) {
  if (!definition.give_to_admin) definition.give_to_admin = definition.give_to_singleplayer;
  privileges_.insert_or_assign(std::string(name), std::move(definition));
}

// Leaves both grants at their defaults: give_to_singleplayer is true, and the admin's value is
// copied from it.
void PrivilegeRegistry::register_privilege(std::string_view name, const char* description) {
  register_privilege(name, PrivilegeDefinition{.description = description});
}

void PrivilegeRegistry::run_priv_callbacks(std::string_view name, std::string_view privilege, std::string_view caller,
                                           PrivChange method) const {
  const bool grants = method == PrivChange::grant;
  // An unregistered privilege has no hook of its own and goes straight to the general callbacks.
  if (const PrivilegeDefinition* definition = lookup(privileges_, privilege)) {
    const auto& own_hook = grants ? definition->on_grant : definition->on_revoke;
    if (own_hook && own_hook(name, caller)) return;
  }
  const auto& general = grants ? callbacks_.registered_on_priv_grant : callbacks_.registered_on_priv_revoke;
  run_callbacks(general, RunMode::until_false, name, caller, privilege);
}

Privileges string_to_privs(std::string_view text, std::string_view delimiter) {
  Privileges privileges;
  // Pieces are trimmed and repeats collapse in the set, so "fly, fast,fly" gives two privileges.
  for (const std::string& piece : split(text, delimiter)) privileges.emplace(trim(piece));
  return privileges;
}

std::string privs_to_string(const Privileges& privileges, std::string_view delimiter) {
  return join(privileges, delimiter);
}

void load_privileges(Core& core) {
  struct Row {
    const char *name, *description;
    bool give_to_singleplayer, give_to_admin;
  };
  const bool creative = core.settings.is_on("creative_mode");
  const Row rows[] = {
      {"interact", "Can interact with things and modify the world", true, true},
      {"shout", "Can speak in chat", true, true},
      {"basic_privs", "Can modify 'shout' and 'interact' privileges", true, true},
      {"privs", "Can modify privileges", true, true},
      {"teleport", "Can teleport self", creative, creative},
      {"bring", "Can teleport other players", false, false},
      {"settime", "Can set the time of day using /time", creative, creative},
      {"server", "Can do server maintenance stuff", false, true},
      {"protection_bypass", "Can bypass node protection in the world", false, false},
      {"ban", "Can ban and unban players", false, true},
      {"kick", "Can kick players", false, true},
      {"give", "Can use /give and /giveme", false, false},
      {"password", "Can use /setpassword and /clearpassword", false, false},
      {"fly", "Can use fly mode", creative, creative},
      {"fast", "Can use fast mode", creative, creative},
      {"noclip", "Can fly through solid nodes using noclip mode", false, false},
      {"rollback", "Can use the rollback functionality", false, false},
      {"zoom", "Can zoom the camera", creative, creative},
      {"debug", "Allows enabling various debug options that may affect gameplay", false, true},
      {"weather", "Allows changing the weather", creative, creative},
  };
  // The braces fill the definition in field order: description, single player, admin. The admin
  // value is given even when false, so the fallback to the single player's value does not apply;
  // "server" stays false for the single player and true for the admin.
  for (const Row& row : rows)
    core.register_privilege(row.name, {row.description, row.give_to_singleplayer, row.give_to_admin});
}

}  // namespace loam
