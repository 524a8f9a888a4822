// The server's own chat commands, a file for each topic.
#pragma once

#include "builtin/core.h"

namespace loam {

void register_privilege_commands(Core& core);
void register_account_commands(Core& core);
void register_player_commands(Core& core);
void register_teleport_commands(Core& core);
void register_item_commands(Core& core);
void register_time_commands(Core& core);
void register_area_commands(Core& core);
void register_rollback_commands(Core& core);
void register_server_commands(Core& core);

struct NameAndText {
  std::string_view name, text;
};

/// The first run of non-blanks that a blank and at least one more character follow, and all after that one blank.
constexpr std::optional<NameAndText> name_and_text(std::string_view param) {
  const size_t start = param.find_first_not_of(' '), blank = param.find(' ', start);
  if (blank == param.npos || blank + 1 == param.size()) return {};
  return NameAndText{param.substr(start, blank - start), param.substr(blank + 1)};
}

/// What `/set` is asked: a setting's name, and the value to write, if any. An empty name asks nothing.
struct SetRequest {
  std::string_view name;
  std::optional<std::string_view> value;
  /// With "-n", which lets it write a setting that has no value yet.
  bool may_create = false;
};

constexpr SetRequest read_set_request(std::string_view param) {
  const auto setting = name_and_text(param);
  // Only a word of its own is the flag: a name or a value may well hold "-n".
  if (const auto created = setting && setting->name == "-n" ? name_and_text(setting->text) : std::nullopt)
    return {.name = created->name, .value = created->text, .may_create = true};
  if (setting) return {.name = setting->name, .value = setting->text};
  return {.name = first_word(param).word};
}

inline CommandResult logged_failure(const Core& core, std::string_view reason) {
  core.log(LogLevel::error, reason);
  return failure(reason);
}

/// The result of a command that sends its lines itself.
inline const CommandResult NO_REPLY;

}  // namespace loam
