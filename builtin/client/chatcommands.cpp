// The commands that begin with "." and never leave the client.
#include "builtin/client/client_core.h"
#include "support/hook.h"

namespace loam {
namespace {

/// The password of "/setpassword NAME PASSWORD" is hidden, and so is a lone word, which may be a password too.
std::string without_password(std::string_view message) {
  // "/setpassword ann secret" gives the param "ann secret" and hides "secret". With "/setpassword
  // secret" nothing follows the name, so the whole param is hidden.
  const auto [command, param] = first_word(message.substr(1));
  const std::string_view after_name = first_word(param).rest;
  const std::string_view hidden = after_name.empty() ? param : after_name;
  if (command != "setpassword" || hidden.empty()) return std::string(message);
  // This counts back from the end, so the hidden part must be the tail of the message.
  return concat(message.substr(0, message.size() - hidden.size()), "********");
}

// True means handled here, false lets the message go on to the server.
bool dispatch(ClientCore& core, std::string_view message) {
  Client& client = core.client;
  // An empty message has no prefix and leaves here too, so substr(1) below always has a character
  // to drop.
  if (message.starts_with("..") || !(message.starts_with('/') || message.starts_with('.'))) return false;
  // The echo comes before the slash test, so that server commands are shown as well.
  client.display_chat_message(client.gettext("issued command: ") + without_password(message));
  if (message.starts_with('/')) return false;

  const auto [name, param] = first_word(message.substr(1));
  const auto command = core.find_chatcommand(name);
  // The command itself runs in the last condition, in the name of its mod. One that gives no reply
  // prints nothing.
  if (name.empty())
    client.display_chat_message(client.gettext("-!- Empty command"));
  else if (!command)
    client.display_chat_message(concat(client.gettext("-!- Invalid command: "), name));
  else if (const auto reply = core.blame.run_as(command->mod_origin, command->func, param).reply)
    client.display_chat_message(*reply);
  // An empty or unknown command counts as handled too, so a mistyped one is not sent as chat.
  return true;
}

CommandResult list_players(Client& client, std::string_view) {
  const auto names = client.get_player_names();
  // A missing list means disabled, while an empty one still succeeds.
  if (!names) return failure(client.gettext("This command is disabled by server."));
  return success(client.gettext("Online players: "), join(*names, ", "));
}

CommandResult disconnect(Client& client, std::string_view) {
  client.disconnect();
  return {};
}

CommandResult clear_chat_queue(Client& client, std::string_view) {
  client.clear_out_chat_queue();
  return success(client.gettext("The out chat queue is now empty"));
}

CommandResult list_commands(ClientCore& core, std::string_view param) {
  return core.help_text('.', param, [](const ClientChatCommand&) { return true; });
}

}  // namespace

void ClientCore::load_chatcommands() {
  // Added during construction, so it runs before handlers that are registered later, and they
  // don't see a message that it handles.
  register_on_sending_chat_message(hook(dispatch, *this));
  register_chatcommand("help", {.params = "[all | <cmd>]",
                                .description = client.gettext("Get help for commands"),
                                .func = hook(list_commands, *this)});
  register_chatcommand("list_players",
                       {.description = client.gettext("List online players"), .func = hook(list_players, client)});
  register_chatcommand("disconnect",
                       {.description = client.gettext("Exit to main menu"), .func = hook(disconnect, client)});
  register_chatcommand("clear_chat_queue", {.description = client.gettext("Clear the out chat queue"),
                                            .func = hook(clear_chat_queue, client)});
}

}  // namespace loam
