// The way to the players' accounts, whichever handler keeps them.
#pragma once

#include <functional>
#include <optional>

#include "builtin/environment.h"
#include "engine/api/events.h"

namespace loam {

/// An add-on handler may leave operations out.
struct AuthHandler {
  /// With the privileges that the player holds in effect.
  std::function<std::optional<AuthEntry>(std::string_view name)> get_auth;
  std::function<void(std::string_view name, std::string_view password_hash)> create_auth;
  std::function<bool(std::string_view name, std::string_view password_hash)> set_password;
  std::function<void(std::string_view name, const Privileges&)> set_privileges;
  std::function<bool()> reload;
  std::function<bool()> commit;
  std::function<void(std::string_view name)> record_login;
  std::string_view mod_origin;
};

class Accounts {
 public:
  explicit Accounts(const Environment& environment) : environment_(environment) {}

  /// Keeps the accounts in the world's "auth.txt".
  AuthHandler builtin_auth_handler;

  /// At most one module may.
  void register_authentication_handler(AuthHandler handler);
  const std::optional<AuthHandler>& registered_auth_handler() const { return add_on_; }
  std::string_view registered_auth_handler_modname() const { return add_on_ ? add_on_->mod_origin : ""; }
  const AuthHandler& get_auth_handler() const { return add_on_ ? *add_on_ : builtin_auth_handler; }

  // Each passes through to the active handler, and gives false, or nothing, when that lacks the operation.
  std::optional<AuthEntry> get_auth(std::string_view name) const;
  bool set_player_password(std::string_view name, std::string_view password_hash) const;
  bool set_player_privs(std::string_view name, const Privileges& privileges) const;
  bool auth_reload() const;
  bool auth_commit() const;

  /// Empty for a name without an account.
  Privileges get_player_privs(std::string_view name) const;
  bool check_player_privs(std::string_view name, std::string_view privilege) const;

 private:
  const Environment& environment_;
  std::optional<AuthHandler> add_on_;
};

}  // namespace loam
