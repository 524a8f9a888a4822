/*
 * Decides whether a name may join and whether a player may act, and answers with a reason, or with
 * nothing for yes. Joining runs through the name, presence and ban checks and the pre-join
 * callbacks, and ends at the login, where a newcomer's account is made. The first refusal ends the
 * run.
 */
#include "engine/headless/players/admission.h"

#include "engine/headless/players/ban_list.h"
#include "engine/headless/players/credentials.h"
#include "engine/headless/players/player_roster.h"
#include "engine/headless/settings_store.h"

namespace loam::headless {
namespace {

Refusal log_in(const Subsystems& world, std::string_view name, std::string_view password) {
  const auto account = world.events->get_auth(name);
  const std::string default_password = world.settings.get("default_password").value_or("");
  if (world.options.singleplayer) {
    // The given password is not looked at here; a new account gets the hash of the default one.
    if (!account) world.events->create_auth(name, password_hash(name, default_password));
    return {};
  }

  const std::string hash = password_hash(name, password);
  // With no account there is no hash to compare, so a newcomer's password is held against the
  // default itself. An empty default accepts whatever was given, and that becomes the account's
  // password.
  const bool is_right = account ? secrets_match(hash, account->password)
                                : default_password.empty() || secrets_match(password, default_password);
  if (!is_right) return "wrong password";
  if (!account) world.events->create_auth(name, hash);
  return {};
}

}  // namespace

Refusal admit(const Subsystems& world, std::string_view name, std::string_view password) {
  if (!is_valid_player_name(name)) return "a name is 1 to 20 letters, digits, \"_\" or \"-\"";
  if (world.players.find_present(name)) return concat(name, " is already connected");
  if (world.options.singleplayer && !world.players.get_connected_players().empty())
    return "this world is single-player";
  // Whoever is banned from a single-player world could never get back in to lift the ban.
  if (!world.options.singleplayer && world.bans.contains(name)) return concat(name, " is banned");
  // Comes before log_in, so a newcomer turned down here does not reach the step that makes an
  // account.
  if (Refusal refusal = world.events->on_prejoinplayer(name, address_of(name))) return refusal;
  return log_in(world, name, password);
}

Refusal require_privilege(const Subsystems& world, const Player& player, std::string_view privilege) {
  const auto account = world.events->get_auth(player.name());
  // A player without an account counts as having no privileges.
  if (account && account->privileges.contains(privilege)) return {};
  return concat(player.name(), " lacks the privilege \"", privilege, '"');
}

Refusal require_alive(const Player& player) {
  if (player.get_hp() > 0) return {};
  return concat(player.name(), " is dead");
}

Refusal require_interact(const Subsystems& world, const Player& player) {
  if (Refusal refusal = require_alive(player)) return refusal;
  return require_privilege(world, player, "interact");
}

}  // namespace loam::headless
