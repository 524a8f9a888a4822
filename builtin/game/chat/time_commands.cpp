// The time of day, and the weather.
#include <algorithm>

#include "builtin/game/chat/commands.h"

namespace loam {
namespace {

constexpr int MINUTES_A_DAY = 1440;
constexpr double TICKS_A_DAY = 24000;

// The hour is not padded but the minute is: 65 gives "1:05". The last digit can be taken from the
// total directly because 60 is a multiple of 10. Expects minutes from 0 upwards.
std::string clock_text(int minutes) { return concat(minutes / 60, ':', minutes % 60 / 10, minutes % 10); }

// The test for empty text is needed because `all_of` holds for an empty range.
bool is_digits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, is_digit); }

// Takes the time as a fraction of a day, with 0.5 for noon; `shown` is the form used in the log.
CommandResult set_time(Core& core, std::string_view caller, double timeofday, std::string_view shown) {
  core.server.set_timeofday(timeofday);
  core.log(LogLevel::action, caller, " sets time to ", shown);
  return success("Time of day changed.");
}

CommandResult show_or_set_time(Core& core, std::string_view caller, std::string_view param) {
  // The slack keeps a time that was set by the minute from reading as the minute before.
  if (param.empty())
    return success("Current time is ",
                   clock_text(to_int(core.server.get_timeofday() * MINUTES_A_DAY + 1e-9) % MINUTES_A_DAY));
  // Comes after the reading branch, so anyone may ask for the time and only setting it needs
  // `settime`. That is why the command is registered without `.privs`.
  if (!core.accounts.check_player_privs(caller, "settime"))
    return failure("You don't have permission to run this command (missing privilege: settime).");

  // Empty pieces are kept so that "12:" still splits in two and then fails the digit test, instead
  // of shrinking to a lone "12" and being read as ticks.
  if (const Names clock = split(param, ":", EmptyPieces::keep);
      clock.size() == 2 && std::ranges::all_of(clock, is_digits)) {
    // An hour or minute too large for an int fails to parse and gets the same message as one out
    // of range. "24:00" is refused.
    const auto hour = parse_int(clock[0]), minute = parse_int(clock[1]);
    if (!hour || *hour > 23) return failure("Invalid hour (must be between 0 and 23 inclusive).");
    if (!minute || *minute > 59) return failure("Invalid minute (must be between 0 and 59 inclusive).");
    // "12:30" becomes 750 minutes, which is 750 / 1440 or about 0.52 of a day.
    const int minutes = *hour * 60 + *minute;
    return set_time(core, caller, static_cast<double>(minutes) / MINUTES_A_DAY, clock_text(minutes));
  }
  const auto ticks = parse_number(param);
  if (!ticks) return failure("Invalid time.");
  // Wraps any number into one day. `fmod` keeps the sign of its first operand, so a day is added
  // before the second wrap: -6000 becomes 18000 and then 0.75, while 30000 becomes 6000 and then
  // 0.25. The log shows the ticks as given, before wrapping.
  return set_time(core, caller, std::fmod(std::fmod(*ticks, TICKS_A_DAY) + TICKS_A_DAY, TICKS_A_DAY) / TICKS_A_DAY,
                  number_text(*ticks));
}

CommandResult days(Core& core, std::string_view, std::string_view) {
  return success("Current day is ", core.server.get_day_count());
}

// An unknown kind changes nothing and lists the choices instead. "none" is accepted without being
// registered, hence its fixed place at the head of that list.
CommandResult weather(Core& core, std::string_view caller, std::string_view kind) {
  const bool is_known = kind == "none" || core.weather.registered_kinds.contains(kind);
  std::string line = is_known ? concat("Set weather type: ", kind) : "Avalible weather types: none";
  if (is_known)
    core.weather.current = kind;
  else
    for (const std::string& registered : core.weather.registered_kinds) line += ", " + registered;
  core.players.chat_send_player(caller, line);
  // The line has already gone to the caller directly, for success and failure alike.
  return NO_REPLY;
}

}  // namespace

void register_time_commands(Core& core) {
  core.register_chatcommand("time", {
                                        .params = "[<0..23>:<0..59> | <0..24000>]",
                                        .description = "Show or set time of day",
                                        .func = hook(show_or_set_time, core),
                                    });
  core.register_chatcommand_alias("settime", "time");
  core.register_chatcommand("days", {
                                        .description = "Show day count since world creation",
                                        .func = hook(days, core),
                                    });
  core.register_chatcommand("weather", {
                                           .params = "<weather>",
                                           .description = "Set weather type",
                                           .privs = {"weather"},
                                           .func = hook(weather, core),
                                       });
}

}  // namespace loam
