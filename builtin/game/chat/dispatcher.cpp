// Runs the chat messages that begin with "/" as commands.
#include "builtin/game/chat/commands.h"
#include "builtin/game/init.h"

namespace loam {
namespace {

Names missing_privileges(const ChatCommand& command, const Privileges& held) {
  Names missing;
  for (const std::string& privilege : command.privs)
    if (!held.contains(privilege)) missing.push_back(privilege);
  return missing;
}

CommandResult run_command(Core& core, std::string_view caller, std::string_view line) {
  const auto [name, param] = first_word(line);
  if (name.empty()) return failure("-!- Empty command");
  const auto command = core.find_chatcommand(name);
  if (!command) return failure("-!- Invalid command: ", name);

  const Names missing = missing_privileges(*command, core.accounts.get_player_privs(caller));
  if (!missing.empty())
    return failure("You don't have permission to run this command (missing privileges: ", join(missing, ", "), ')');
  return core.blame.run_as(command->mod_origin, command->func, caller, param);
}

bool dispatch(Core& core, std::string_view sender, std::string_view message) {
  if (!message.starts_with('/')) return false;
  if (const auto reply = run_command(core, sender, message.substr(1)).reply)
    core.players.chat_send_player(sender, *reply);
  return true;
}

CommandResult help(Core& core, std::string_view caller, std::string_view param) {
  if (trim(param) == "privs") {
    std::string text = *core.help_text('/', param, [](auto&) { return true; }).reply + "\nAvailable privileges:";
    for (const auto& [name, privilege] : core.registered_privileges())
      text += concat('\n', name, ": ", privilege.description);
    return success(text);
  }
  const Privileges held = core.accounts.get_player_privs(caller);
  return core.help_text('/', param,
                        [&](const ChatCommand& command) { return missing_privileges(command, held).empty(); });
}

}  // namespace

void load_help(Core& core) {
  core.register_chatcommand("help", {
                                        .params = "[all | privs | <cmd>]",
                                        .description = "Get help for commands or list privileges",
                                        .func = hook(help, core),
                                    });
}

void load_chat(Core& core, const std::optional<ChatCommand>& profiler) {
  core.register_on_chat_message(hook(dispatch, core));
  if (profiler) core.register_chatcommand("profiler", *profiler);
  register_privilege_commands(core);
  register_account_commands(core);
  register_player_commands(core);
  register_teleport_commands(core);
  register_item_commands(core);
  register_time_commands(core);
  register_area_commands(core);
  register_rollback_commands(core);
  register_server_commands(core);
}

}  // namespace loam
