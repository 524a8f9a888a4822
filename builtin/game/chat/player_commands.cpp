// Talking to players, killing them, and emptying their pockets.
#include <algorithm>

#include "builtin/game/chat/commands.h"

namespace loam {
namespace {

CommandResult me(Core& core, std::string_view caller, std::string_view param) {
  core.players.chat_send_all(concat("* ", caller, ' ', param));
  return NO_REPLY;
}

CommandResult msg(Core& core, std::string_view caller, std::string_view param) {
  const std::string_view recipient(param.begin(), std::ranges::find_if(param, is_space));
  if (recipient.empty() || param.size() <= recipient.size() + 1) return failure("Invalid usage, see /help msg.");
  if (!core.players.get_player_by_name(recipient)) return failure("The player ", recipient, " is not online.");

  const std::string_view message = param.substr(recipient.size() + 1);
  core.log(LogLevel::action, "PM from ", caller, " to ", recipient, ": ", message);
  core.players.chat_send_player(recipient, concat("PM from ", caller, ": ", message));
  return success("Message sent.");
}

CommandResult kill(Core& core, std::string_view caller, std::string_view param) {
  if (core.settings.get_bool("enable_damage") == false)
    return failure("Players can't be killed, damage has been disabled.");
  const std::string_view name = param.empty() ? caller : param;
  Player* victim = core.players.get_player_by_name(name);
  if (!victim) return failure("Player ", name, " is not online.");
  if (victim->get_hp() <= 0)
    return name == caller ? failure("You are already dead.") : failure(name, " is already dead.");

  if (name != caller) core.log(LogLevel::action, caller, " killed ", name);
  victim->set_hp(0);
  return success(name, " has been killed.");
}

CommandResult clearinv(Core& core, std::string_view caller, std::string_view param) {
  const std::string_view name = param.empty() ? caller : param;
  if (name != caller) {
    if (!core.accounts.check_player_privs(caller, "server"))
      return failure("You don't have permission to clear another player's inventory (missing privilege: server)");
    core.players.chat_send_player(name, concat(caller, " cleared your inventory."));
  }
  const Player* target = core.players.get_player_by_name(name);
  if (!target) return failure("Player must be online to clear inventory!");

  for (const char* list : {"main", "craft", "craftpreview"}) target->get_inventory().clear(list);
  core.log(LogLevel::action, caller, " clears ", name, "'s inventory");
  return success("Cleared ", name, "'s inventory.");
}

CommandResult pulverize(Core& core, std::string_view caller, std::string_view) {
  Player* player = core.players.get_player_by_name(caller);
  if (!player) return logged_failure(core, "Unable to pulverize, no player.");
  const ItemStack wielded = player->get_wielded_item();
  if (wielded.empty()) return failure("Unable to pulverize, no item in hand.");

  core.log(LogLevel::action, caller, " pulverized \"", wielded.name(), ' ', wielded.count(), '"');
  player->set_wielded_item({});
  return success("An item was pulverized.");
}

}  // namespace

void register_player_commands(Core& core) {
  core.register_chatcommand(
      "me", {
                .params = "<action>",
                .description = "Show chat action (e.g., '/me orders a pizza' displays '<player name> orders a pizza')",
                .privs = {"shout"},
                .func = hook(me, core),
            });
  core.register_chatcommand("msg", {
                                       .params = "<name> <message>",
                                       .description = "Send a private message",
                                       .privs = {"shout"},
                                       .func = hook(msg, core),
                                   });
  core.register_chatcommand_alias("m", "msg");
  core.register_chatcommand_alias("pm", "msg");
  core.register_chatcommand("kill", {
                                        .params = "[<name>]",
                                        .description = "Kill player or yourself",
                                        .privs = {"server"},
                                        .func = hook(kill, core),
                                    });
  core.register_chatcommand("clearinv", {
                                            .params = "[<name>]",
                                            .description = "Clear the inventory of yourself or another player",
                                            .func = hook(clearinv, core),
                                        });
  core.register_chatcommand("pulverize", {
                                             .description = "Destroy item in hand",
                                             .func = hook(pulverize, core),
                                         });
}

}  // namespace loam
