/*
 * Forwards account operations to whichever handler is active. The choice is made anew at each
 * call, so an add-on registered late takes over from the built-in handler at once.
 */
#include "builtin/game/accounts.h"

namespace loam {

void Accounts::register_authentication_handler(AuthHandler handler) {
  if (add_on_) throw LoadError("Add-on authentication handler already registered by ", add_on_->mod_origin);
  // Overwrites whatever origin the caller filled in, so that the error above can name the module
  // that registered first.
  handler.mod_origin = environment_.origin();
  add_on_ = std::move(handler);
}

std::optional<AuthEntry> Accounts::get_auth(std::string_view name) const {
  const auto& operation = get_auth_handler().get_auth;
  return operation ? operation(name) : std::nullopt;
}

bool Accounts::set_player_password(std::string_view name, std::string_view password_hash) const {
  const auto& operation = get_auth_handler().set_password;
  return operation && operation(name, password_hash);
}

// The operation itself returns nothing, so true tells only that the handler has one.
bool Accounts::set_player_privs(std::string_view name, const Privileges& privileges) const {
  const auto& operation = get_auth_handler().set_privileges;
  if (operation) operation(name, privileges);
  return operation != nullptr;
}

bool Accounts::auth_reload() const {
  const auto& operation = get_auth_handler().reload;
  return operation && operation();
}

bool Accounts::auth_commit() const {
  const auto& operation = get_auth_handler().commit;
  return operation && operation();
}

// Without an account, a default entry stands in, so privilege checks fail rather than throw.
Privileges Accounts::get_player_privs(std::string_view name) const {
  return get_auth(name).value_or(AuthEntry()).privileges;
}

bool Accounts::check_player_privs(std::string_view name, std::string_view privilege) const {
  return get_player_privs(name).contains(privilege);
}

}  // namespace loam
