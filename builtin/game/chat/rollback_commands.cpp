// Finding out who changed a node, and undoing what a player did.
#include <algorithm>

#include "builtin/game/chat/commands.h"
#include "support/position_text.h"

namespace loam {
namespace {

constexpr std::string_view DISABLED = "Rollback functions are disabled.";
constexpr int HIGHEST_LIMIT = 100;
constexpr size_t LONGEST_LOG = 100;

/// Takes blanks and then a run of digits from the front of `text`.
int take_number(std::string_view& text, int fallback) {
  // For a text of nothing but blanks the search returns npos; `std::min` turns that into the full
  // length, as `remove_prefix` must not go past the end.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const std::string_view digits(text.begin(), std::ranges::find_if_not(text, is_digit));
  text.remove_prefix(digits.size());
  // The fallback is for missing digits only. Digits that `parse_number` cannot read count as
  // HUGE_VAL, so an oversized number does not quietly turn into the default.
  return digits.empty() ? fallback : to_int(parse_number(digits).value_or(HUGE_VAL));
}

// Works in two steps: `request` stores a query under the caller's name, and that player's next
// punch takes it out and answers it for the punched node. The map is the only link between the
// two, so the chat command and the punch hook must share one object.
class RollbackChecks {
 public:
  explicit RollbackChecks(Core& core) : core_(core) {}

  CommandResult request(std::string_view caller, std::string_view param) {
    if (!core_.settings.is_on("enable_rollback_recording")) return failure(DISABLED);
    // Skips everything before the first digit. With no digit at all the text becomes empty and
    // each number takes its default.
    param = {std::ranges::find_if(param, is_digit), param.end()};
    // Braces evaluate their items from left to right, which matters because each call cuts its
    // number off `param`. "3 60" gives range 3, seconds 60 and the default limit 5. Parentheses
    // would leave the order open.
    const Query query{take_number(param, 0), take_number(param, 86400), take_number(param, 5)};
    // A limit of exactly 100 is still accepted. A refusal leaves an earlier pending query as it
    // was.
    if (query.limit > HIGHEST_LIMIT) return failure("That limit is too high!");
    // A second request before the punch replaces the first, so a player has one pending query at
    // most.
    rollback_punch_callbacks_[std::string(caller)] = query;
    return success("Punch a node (range=", query.range, ", seconds=", query.seconds, "s, limit=", query.limit, ')');
  }

  void on_punchnode(NodePos pos, Node, Object* puncher, const PointedThing&) {
    // Extracting both finds and removes the entry, so one request answers one punch. Punches by
    // players without a request get an empty handle and end here.
    const auto pending = rollback_punch_callbacks_.extract(player_name(puncher));
    if (!pending) return;
    // The handle owns the key and the query after they have left the map, so both stay valid
    // throughout the loop.
    for (const std::string& line : answer(pos, pending.mapped())) core_.players.chat_send_player(pending.key(), line);
  }

 private:
  struct Query {
    int range, seconds, limit;
  };

  Names answer(NodePos pos, const Query& query) const {
    Names lines{concat("Checking ", pos_to_string(pos), "...")};
    const auto actions = core_.server.rollback_get_node_actions(pos, query.range, query.seconds, query.limit);
    // No result at all means the server keeps no records, which differs from the empty list below,
    // where it looked and found nothing.
    if (!actions) return {lines[0], "Rollback functions are disabled"};
    if (actions->empty())
      return {lines[0], concat("Nobody has touched the specified location in ", query.seconds, " seconds")};
    // Walks the list from back to front, so the last action returned is shown first. Ages are
    // worked out from the current time as each line is built.
    for (auto action = actions->rbegin(); action != actions->rend(); ++action)
      lines.push_back(concat(pos_to_string(action->pos), ' ', action->actor, ' ', action->oldnode, " -> ",
                             action->newnode, ' ', core_.host.unix_time() - action->time, " seconds ago."));
    return lines;
  }

  Core& core_;
  /// What each player's next punch will ask.
  StringMap<Query> rollback_punch_callbacks_;
};

// Takes a player name or, after a colon, an actor name used as it stands. "bob 30" reverts
// "player:bob" over 30 seconds, ":bob 30" reverts "bob".
CommandResult rollback(Core& core, std::string_view caller, std::string_view param) {
  if (!core.settings.is_on("enable_rollback_recording")) return failure(DISABLED);
  const size_t colon = param.find(':');
  // A colon counts only when a word follows it; anything before the colon is then ignored.
  const bool names_actor = colon != param.npos && !first_word(param.substr(colon + 1)).word.empty();
  auto [name, rest] = first_word(names_actor ? param.substr(colon + 1) : trim(param));
  if (name.empty()) return failure("Invalid parameters. See /help rollback and /help rollback_check.");

  const std::string actor = concat(names_actor ? "" : "player:", name);
  // `rest` is what follows the name; without digits at its front the span is 60 seconds.
  const int seconds = take_number(rest, 60);
  // Sent directly, ahead of the revert, because the command's own reply only comes once the work
  // is finished.
  core.players.chat_send_player(caller, concat("Reverting actions of ", actor, " since ", seconds, " seconds."));
  RevertResult result = core.server.rollback_revert_actions_by(actor, seconds);
  // A log of up to 100 entries is shown in full; a longer one is replaced by a single line. The
  // outcome is added afterwards so that it survives the replacement.
  if (result.log.size() > LONGEST_LOG) result.log = {"(log is too long to show)"};
  result.log.push_back(concat("Reverting actions ", result.success ? "succeeded." : "FAILED."));
  return {result.success, join(result.log, "\n")};
}

}  // namespace

void register_rollback_commands(Core& core) {
  // Shared ownership keeps the object alive after this function returns: the punch hook and the
  // chat command each hold a copy of the pointer.
  const auto checks = std::make_shared<RollbackChecks>(core);
  core.register_on_punchnode(std::bind_front(&RollbackChecks::on_punchnode, checks));
  core.register_chatcommand(
      "rollback_check", {
                            .params = "[<range>] [<seconds>] [<limit>]",
                            .description = "Check who last touched a node or a node near it within the time specified "
                                           "by <seconds>. Default: range = 0, seconds = 86400 = 24h, limit = 5",
                            .privs = {"rollback"},
                            .func = std::bind_front(&RollbackChecks::request, checks),
                        });
  core.register_chatcommand("rollback", {
                                            .params = "(<name> [<seconds>]) | (:<actor> [<seconds>])",
                                            .description = "Revert actions of a player. Default for <seconds> is 60",
                                            .privs = {"rollback"},
                                            .func = hook(rollback, core),
                                        });
}

}  // namespace loam
