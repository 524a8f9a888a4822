// The registry of privileges, and the text form of a set of them.
#pragma once

#include <functional>
#include <optional>

#include "engine/api/events.h"

namespace loam {

class Callbacks;

struct PrivilegeDefinition {
  std::string description = "(no description)";
  /// Whether everyone in a single-player world holds it, beside what is stored.
  bool give_to_singleplayer = true;
  /// The same for the admin of a multiplayer server. Not given: as for the single player.
  std::optional<bool> give_to_admin;
  /// Run before the change is stored; `caller` is "" when nobody made it. True skips the general callbacks.
  std::function<bool(std::string_view name, std::string_view caller)> on_grant, on_revoke;
};

enum class PrivChange { grant, revoke };

class PrivilegeRegistry {
 public:
  explicit PrivilegeRegistry(const Callbacks& callbacks) : callbacks_(callbacks) {}

  void register_privilege(std::string_view name, PrivilegeDefinition definition);
  void register_privilege(std::string_view name, const char* description);
  const auto& registered_privileges() const { return privileges_; }

  void run_priv_callbacks(std::string_view name, std::string_view privilege, std::string_view caller,
                          PrivChange method) const;

 private:
  const Callbacks& callbacks_;
  StringMap<PrivilegeDefinition> privileges_;
};

Privileges string_to_privs(std::string_view text, std::string_view delimiter = ",");
std::string privs_to_string(const Privileges& privileges, std::string_view delimiter = ",");

}  // namespace loam
