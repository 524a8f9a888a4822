// Passwords, the accounts file, and what is known of a player.
#include <ctime>

#include "builtin/game/chat/commands.h"

namespace loam {
namespace {

constexpr std::string_view NAME_REQUIRED = "Name field required";

CommandResult admin(Core& core, std::string_view, std::string_view) {
  if (const auto name = core.settings.get("name")) return success("The administrator of this server is ", *name, '.');
  return failure("There's no administrator named in the config file.");
}

/// An empty password clears it. Only `setpassword` tells the player whose password it changed.
CommandResult change_password(Core& core, std::string_view caller, std::string_view name, std::string_view password,
                              bool tells_player) {
  if (name.empty()) return failure(NAME_REQUIRED);
  const bool clears = password.empty();
  const std::string_view done = clears ? "cleared" : "set";
  if (!core.accounts.set_player_password(name, clears ? "" : core.server.get_password_hash(name, password)))
    return failure("Password of player \"", name, "\" could not be ", done);
  if (tells_player && name != caller)
    core.players.chat_send_player(name, concat("Your password was ", done, " by ", caller));
  core.log(LogLevel::action, caller, clears ? " clears" : " sets", " password of ", name, '.');
  return success("Password of player \"", name, "\" ", done);
}

CommandResult setpassword(Core& core, std::string_view caller, std::string_view param) {
  const auto [name, password] = first_word(param);
  return change_password(core, caller, name, password, true);
}

CommandResult clearpassword(Core& core, std::string_view caller, std::string_view param) {
  return change_password(core, caller, param, "", false);
}

CommandResult auth_reload(Core& core, std::string_view, std::string_view) {
  return core.accounts.auth_reload() ? success("Done.") : failure("Failed.");
}

CommandResult auth_save(Core& core, std::string_view, std::string_view) {
  if (core.accounts.auth_commit()) return success("Authentication data successfully saved to disk.");
  return failure("Failed to write the auth.txt file.");
}

CommandResult remove_player(Core& core, std::string_view caller, std::string_view name) {
  if (name.empty()) return failure(NAME_REQUIRED);
  const RemovePlayerResult result = core.server.remove_player(name);
  switch (result) {
    case RemovePlayerResult::removed:
      core.log(LogLevel::action, caller, " removed player data of ", name, '.');
      return success("Player \"", name, "\" removed.");
    case RemovePlayerResult::no_such_player: return success("No such player \"", name, "\" to remove.");
    case RemovePlayerResult::connected: return success("Player \"", name, "\" is connected, cannot remove.");
  }
  return failure("Unhandled remove_player return code ", static_cast<int>(result));
}

CommandResult last_login(Core& core, std::string_view caller, std::string_view param) {
  const auto time = core.accounts.get_auth(param.empty() ? caller : param).value_or(AuthEntry()).last_login;
  const std::time_t seconds = time.value_or(0);
  const std::tm* utc = time ? std::gmtime(&seconds) : nullptr;
  char text[40];
  if (!utc || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", utc) == 0)
    return failure("Last login time is unknown");
  return success("Last login time was ", text);
}

}  // namespace

void register_account_commands(Core& core) {
  core.register_chatcommand("admin", {
                                         .description = "Show the name of the server owner",
                                         .func = hook(admin, core),
                                     });
  core.register_chatcommand("setpassword", {
                                               .params = "<name> <password>",
                                               .description = "Set player's password",
                                               .privs = {"password"},
                                               .func = hook(setpassword, core),
                                           });
  core.register_chatcommand("clearpassword", {
                                                 .params = "<name>",
                                                 .description = "Set empty password for a player",
                                                 .privs = {"password"},
                                                 .func = hook(clearpassword, core),
                                             });
  core.register_chatcommand("auth_reload", {
                                               .description = "Reload authentication data",
                                               .privs = {"server"},
                                               .func = hook(auth_reload, core),
                                           });
  core.register_chatcommand("auth_save", {
                                             .description = "Write authentication data to disk",
                                             .privs = {"server"},
                                             .func = hook(auth_save, core),
                                         });
  core.register_chatcommand("remove_player", {
                                                 .params = "<name>",
                                                 .description = "Remove a player's data",
                                                 .privs = {"server"},
                                                 .func = hook(remove_player, core),
                                             });
  core.register_chatcommand("last-login", {
                                              .params = "[<name>]",
                                              .description = "Get the last login time of a player or yourself",
                                              .func = hook(last_login, core),
                                          });
}

}  // namespace loam
