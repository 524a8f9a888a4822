// Showing, granting and revoking privileges.
#include <algorithm>

#include "builtin/game/chat/commands.h"

namespace loam {
namespace {

// One wording for both checks in grant and revoke, so a refusal does not show whether the caller
// lacks all say over privileges or only over those named.
constexpr std::string_view INSUFFICIENT = "Your privileges are insufficient.";

/// Holders of `privs` may change any privilege, holders of `basic_privs` those of the setting of that name.
bool may_change(Core& core, std::string_view caller, const Privileges& requested) {
  // Looked up afresh at every call, so a caller whose own privileges have just changed is judged
  // by the new ones.
  const Privileges held = core.accounts.get_player_privs(caller);
  // Without the setting, holders of `basic_privs` may still change interact and shout.
  const Privileges basic = string_to_privs(core.settings.get("basic_privs").value_or("interact,shout"));
  // An empty `requested` is included in any set, so passing {} asks whether the caller may change
  // anything at all. The request passes or fails as a whole: with the basic set {interact, shout},
  // {shout} passes but {fly, shout} does not. `std::ranges::includes` walks both ranges in step,
  // so Privileges has to iterate in sorted order.
  return held.contains("privs") || (held.contains("basic_privs") && std::ranges::includes(basic, requested));
}

// Last step of both granting and revoking. It checks neither the caller's rights nor that the
// target exists, so callers must do both first. The changes gather in a local copy of the target's
// privileges, which is stored once at the end.
CommandResult change_privileges(Core& core, std::string_view caller, std::string_view target, const Privileges& changed,
                                PrivChange method) {
  const bool grants = method == PrivChange::grant;
  Privileges privileges = core.accounts.get_player_privs(target);
  // Names that change nothing are not skipped: granting a privilege already held, or revoking one
  // that is not, still runs the callbacks and still appears in the log and the messages.
  for (const std::string& privilege : changed) {
    if (grants)
      privileges.insert(privilege);
    else
      privileges.erase(privilege);
    // Callbacks run once per privilege, before the new set is stored below.
    core.run_priv_callbacks(target, privilege, caller, method);
  }
  // A failed store ends here, so neither the log nor the target reports a change that was not
  // kept.
  if (!core.accounts.set_player_privs(target, privileges)) return failure("Failed.");

  core.log(LogLevel::action, caller, grants ? " granted (" : " revoked (", privs_to_string(changed, ", "),
           ") privileges ", grants ? "to " : "from ", target);
  // Someone changing their own privileges learns of it from the reply alone.
  if (target != caller)
    core.players.chat_send_player(
        target, concat(caller, grants ? " granted you privileges: " : " revoked privileges from you: ",
                       privs_to_string(changed, " ")));
  // Read back from the accounts instead of the local copy, so the reply shows what is really
  // stored.
  return success("Privileges of ", target, ": ", privs_to_string(core.accounts.get_player_privs(target), " "));
}

// Common path of grant and grantme. The order of checks decides which message a caller sees: a
// right to change anything, then the target's account, then the right to these privileges, then
// whether they are registered.
CommandResult grant_to(Core& core, std::string_view caller, std::string_view target, std::string_view text) {
  // Comes before the account lookup, so a caller without any rights gets the same answer whether
  // or not the target exists.
  if (!may_change(core, caller, {})) return failure(INSUFFICIENT);
  if (!core.accounts.get_auth(target)) return failure("Player ", target, " does not exist.");

  // Only the exact text "all" stands for every registered privilege; within a longer list it is
  // read as an ordinary name.
  Privileges requested = text == "all" ? Privileges() : string_to_privs(text);
  if (text == "all")
    for (const auto& [privilege, definition] : core.registered_privileges()) requested.insert(privilege);
  // Checks the expanded set. For a holder of `basic_privs` alone, "all" passes only when the basic
  // set covers every registered privilege.
  if (!may_change(core, caller, requested)) return failure(INSUFFICIENT);

  // Gathers every unknown name, one to a line, so that a single reply reports them all. One
  // unknown name is enough to grant nothing, not even the valid ones beside it.
  std::string unknown;
  for (const std::string& privilege : requested)
    if (!core.registered_privileges().contains(privilege)) unknown += concat("Unknown privilege: ", privilege, '\n');
  if (!unknown.empty()) return failure(unknown);
  return change_privileges(core, caller, target, requested, PrivChange::grant);
}

CommandResult grant(Core& core, std::string_view caller, std::string_view param) {
  const auto parts = name_and_text(param);
  if (!parts) return failure("Invalid parameters (see /help grant)");
  return grant_to(core, caller, parts->name, parts->text);
}

CommandResult grantme(Core& core, std::string_view caller, std::string_view param) {
  // Tests for an empty text only, since `grant_to` takes the rest as the privilege list and the
  // caller serves as both giver and target.
  if (param.empty()) return failure("Invalid parameters (see /help grantme)");
  return grant_to(core, caller, caller, param);
}

// Unlike granting, this does not ask whether the privileges are registered, so a name that has
// since lost its registration can still be taken away.
CommandResult revoke(Core& core, std::string_view caller, std::string_view param) {
  if (!may_change(core, caller, {})) return failure(INSUFFICIENT);
  const auto parts = name_and_text(param);
  if (!parts) return failure("Invalid parameters (see /help revoke)");
  const auto account = core.accounts.get_auth(parts->name);
  if (!account) return failure("Player ", parts->name, " does not exist.");

  // "all" is not expanded here but parsed as a privilege of that name. The check below therefore
  // asks for `privs`, unless the basic set itself lists "all".
  const Privileges requested = string_to_privs(parts->text);
  if (!may_change(core, caller, requested)) return failure(INSUFFICIENT);
  // For "all" the set to remove is what the account held when it was looked up above, so callbacks
  // run for those privileges and not for every registered one.
  return change_privileges(core, caller, parts->name, parts->text == "all" ? account->privileges : requested,
                           PrivChange::revoke);
}

CommandResult privs(Core& core, std::string_view caller, std::string_view param) {
  // A blank parameter means the caller.
  const std::string_view name = trim(param).empty() ? caller : trim(param);
  const auto account = core.accounts.get_auth(name);
  if (!account) return failure("Player ", name, " does not exist.");
  return success("Privileges of ", name, ": ", privs_to_string(account->privileges, ", "));
}

CommandResult haspriv(Core& core, std::string_view, std::string_view param) {
  const std::string_view privilege = trim(param);
  if (privilege.empty()) return failure("Invalid parameters (see /help haspriv)");
  // Tells a mistyped name apart from a privilege that nobody online holds, which gives a
  // successful reply with an empty list.
  if (!core.registered_privileges().contains(privilege)) return failure("Unknown privilege!");
  Names holders;
  // Goes through connected players only; holders who are offline are not listed.
  for (const Player* player : core.players.get_connected_players())
    if (core.accounts.check_player_privs(player->name(), privilege)) holders.push_back(player->name());
  return success("Players online with the \"", privilege, "\" privilege: ", join(holders, ", "));
}

}  // namespace

void register_privilege_commands(Core& core) {
  core.register_chatcommand("privs", {
                                         .params = "[<name>]",
                                         .description = "Show privileges of yourself or another player",
                                         .func = hook(privs, core),
                                     });
  core.register_chatcommand("haspriv", {
                                           .params = "<privilege>",
                                           .description = "Return list of all online players with privilege.",
                                           .privs = {"basic_privs"},
                                           .func = hook(haspriv, core),
                                       });
  // Declares no `.privs`, because either `privs` or `basic_privs` will do and the answer depends
  // on the privileges asked for. The handlers of grant, grantme and revoke test that themselves
  // through `may_change`.
  core.register_chatcommand("grant", {
                                         .params = "<name> (<privilege> | all)",
                                         .description = "Give privilege to player",
                                         .func = hook(grant, core),
                                     });
  core.register_chatcommand("grantme", {
                                           .params = "<privilege> | all",
                                           .description = "Grant privileges to yourself",
                                           .func = hook(grantme, core),
                                       });
  core.register_chatcommand("revoke", {
                                          .params = "<name> (<privilege> | all)",
                                          .description = "Remove privileges from player",
                                          .func = hook(revoke, core),
                                      });
}

}  // namespace loam
