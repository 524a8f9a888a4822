// Settings, bans, and running the server.
#include "builtin/game/chat/commands.h"

namespace loam {
namespace {

/// Follows the value as written where the engine uses another: for one that is empty, cannot be read or lies beyond a
/// bound.
std::string in_use_note(const Settings& settings, std::string_view name) {
  // Two lookups are compared: the value the engine uses and the text as written. If neither exists
  // they are equal and no note is added; if only the written one exists, the note says "<not
  // set>".
  const std::optional<std::string> in_use = settings.get(name);
  return settings.get_as_written(name) == in_use ? "" : concat(" (in use: ", in_use.value_or("<not set>"), ')');
}

CommandResult write_setting(Settings& settings, NameAndText setting) {
  // The reply repeats the text as given, and the note is read after the write, so it tells whether
  // the new value took effect as typed.
  if (!settings.set(setting.name, setting.text))
    return failure("Failed. The settings file cannot hold that name or value.");
  return success(setting.name, " = ", setting.text, in_use_note(settings, setting.name));
}

// Tries its forms in turn: "-n name value" creates or overwrites, "name value" changes a setting
// that is already known, and a lone name reads one. Each form returns, so the later ones see only
// what the earlier ones did not match.
CommandResult set(Core& core, std::string_view, std::string_view param) {
  const auto setting = name_and_text(param);
  // Only a word of its own is the flag: a name or a value may well hold "-n".
  if (const auto created = setting && setting->name == "-n" ? name_and_text(setting->text) : std::nullopt)
    return write_setting(core.settings, *created);
  // Guards against creating a setting through a mistyped name. It is enough that the name has
  // either a written value or one in use.
  if (setting && !core.settings.get_as_written(setting->name) && !core.settings.get(setting->name))
    return failure("Failed. Use '/set -n <name> <value>' to create a new setting.");
  if (setting) return write_setting(core.settings, *setting);

  // Reached when the parameter did not split into a name and a value, so its first word is a
  // setting to read.
  const std::string_view name = first_word(param).word;
  if (name.empty()) return failure("Invalid parameters (see /help set).");
  // Shows the written value first and adds the one in use if they differ. A setting known only by
  // the value in use reads "<not set>" followed by the note.
  return success(name, " = ", core.settings.get_as_written(name).value_or("<not set>"),
                 in_use_note(core.settings, name));
}

CommandResult mods(Core& core, std::string_view, std::string_view) { return success(join(core.get_modnames(), ", ")); }

CommandResult status(Core& core, std::string_view caller, std::string_view) {
  const std::string text = core.server.get_server_status(caller);
  // An empty status text is taken as the sign that the command was turned off, and so becomes a
  // failure instead of a blank reply.
  return text.empty() ? failure("This command was disabled by a mod or game") : success(text);
}

CommandResult shutdown(Core& core, std::string_view caller, std::string_view param) {
  std::string_view message = trim(param);
  // `take_word` cuts the word it returns off `message`, so the delay must be read before the
  // reconnect flag, and what is left is the message. "60 true Back soon" gives a delay of 60,
  // hands "true" to `is_yes` and leaves "Back soon". A missing delay counts as 0.
  const double delay = parse_number(take_word(message)).value_or(0);
  const bool reconnect = is_yes(take_word(message));
  // Only an immediate shutdown is logged and announced here. A delay, or the -1 that cancels one,
  // goes straight to `request_shutdown`.
  if (delay == 0) {
    core.log(LogLevel::action, caller, " shuts down server");
    core.players.chat_send_all("*** Server shutting down (operator request).");
  }
  core.server.request_shutdown(message, reconnect, delay);
  return NO_REPLY;
}

CommandResult ban(Core& core, std::string_view caller, std::string_view name) {
  // Without a name the command lists the bans and changes nothing.
  if (name.empty()) {
    const std::string list = core.server.get_ban_list();
    return list.empty() ? success("The ban list is empty.") : success("Ban list: ", list);
  }
  // Checked first so that an absent player gets a message of their own, distinct from a ban that
  // the server refused.
  if (!core.players.get_player_by_name(name)) return failure("Player is not online.");
  if (!core.server.ban_player(name)) return failure("Failed to ban player.");
  // Fetched once the ban is in place, then used for both the log and the reply.
  const std::string description = core.server.get_ban_description(name);
  core.log(LogLevel::action, caller, " bans ", description, '.');
  return success("Banned ", description, '.');
}

CommandResult unban(Core& core, std::string_view caller, std::string_view param) {
  // The parameter goes to the server whole, as it may be a name or an address; telling them apart
  // is left to that call.
  if (!core.server.unban_player_or_ip(param)) return failure("Failed to unban player/IP.");
  core.log(LogLevel::action, caller, " unbans ", param);
  return success("Unbanned ", param);
}

CommandResult kick(Core& core, std::string_view caller, std::string_view param) {
  // Without a reason the parameter does not split, so all of it becomes the name and the reason
  // stays empty. The log then leaves out the reason part.
  const auto [name, reason] = name_and_text(param).value_or(NameAndText{param});
  if (!core.server.kick_player(name, reason)) return failure("Failed to kick player ", name);
  core.log(LogLevel::action, caller, " kicks ", name, reason.empty() ? "" : concat(" with reason \"", reason, '"'));
  return success("Kicked ", name);
}

CommandResult clearobjects(Core& core, std::string_view caller, std::string_view param) {
  // The quick mode is the default. Other words are refused before anything is logged or cleared.
  const std::string_view mode = param.empty() ? "quick" : param;
  if (mode != "quick" && mode != "full") return failure("Invalid usage, see /help clearobjects.");
  core.log(LogLevel::action, caller, " clears all objects (", mode, " mode, by ", caller, ").");
  // Goes out before the clearing starts, since players may see a timeout while it runs; the
  // closing message follows when the call has returned.
  core.players.chat_send_all("Clearing all objects. This may take long. You may experience a timeout.");
  core.server.clear_objects(mode == "full" ? ClearObjectsMode::full : ClearObjectsMode::quick);
  core.log(LogLevel::action, "Object clearing done.");
  core.players.chat_send_all("*** Cleared all objects.");
  // Everyone has already been told through `chat_send_all`, the caller included, so no separate
  // reply is given.
  return NO_REPLY;
}

}  // namespace

void register_server_commands(Core& core) {
  core.register_chatcommand("set", {
                                       .params = "([-n] <name> <value>) | <name>",
                                       .description = "Set or read server configuration setting",
                                       .privs = {"server"},
                                       .func = hook(set, core),
                                   });
  core.register_chatcommand("mods", {
                                        .description = "List mods installed on the server",
                                        .privs = {"server"},
                                        .func = hook(mods, core),
                                    });
  core.register_chatcommand("status", {
                                          .description = "Show server status",
                                          .privs = {"server"},
                                          .func = hook(status, core),
                                      });
  core.register_chatcommand("shutdown", {
                                            .params = "[<delay_in_seconds> | -1] [reconnect] [<message>]",
                                            .description = "Shutdown server (-1 cancels a delayed shutdown)",
                                            .privs = {"server"},
                                            .func = hook(shutdown, core),
                                        });
  core.register_chatcommand("ban", {
                                       .params = "[<name>]",
                                       .description = "Ban the IP of a player or show the ban list",
                                       .privs = {"ban"},
                                       .func = hook(ban, core),
                                   });
  core.register_chatcommand("unban", {
                                         .params = "<name> | <IP_address>",
                                         .description = "Remove IP ban belonging to a player/IP",
                                         .privs = {"ban"},
                                         .func = hook(unban, core),
                                     });
  core.register_chatcommand("kick", {
                                        .params = "<name> [<reason>]",
                                        .description = "Kick a player",
                                        .privs = {"kick"},
                                        .func = hook(kick, core),
                                    });
  core.register_chatcommand("clearobjects", {
                                                .params = "[full | quick]",
                                                .description = "Clear all objects in world",
                                                .privs = {"server"},
                                                .func = hook(clearobjects, core),
                                            });
}

}  // namespace loam
