// The registry of chat commands, as the server and the client each keep one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "builtin/environment.h"
#include "support/string_map.h"

namespace loam {

struct CommandResult {
  bool success = true;
  std::optional<std::string> reply;
};

/// The pieces of the reply are put together as by concat.
template <class... Pieces>
CommandResult success(const Pieces&... reply) {
  return {true, concat(reply...)};
}
template <class... Pieces>
CommandResult failure(const Pieces&... reply) {
  return {false, concat(reply...)};
}

template <class Signature>
struct CommandDefinition {
  /// The usage text.
  std::string params;
  std::string description;
  /// The caller must hold them all.
  StringSet privs;
  std::function<Signature> func;
  std::string_view mod_origin;
};

using ChatCommand = CommandDefinition<CommandResult(std::string_view caller, std::string_view param)>;
using ClientChatCommand = CommandDefinition<CommandResult(std::string_view param)>;

template <class Command>
class CommandRegistry {
 public:
  explicit CommandRegistry(const Environment& environment) : environment_(environment) {}

  void register_chatcommand(std::string_view name, Command command) {
    command.mod_origin = environment_.origin();
    commands_.insert_or_assign(std::string(name), std::make_shared<const Command>(std::move(command)));
  }

  /// Both names then share one definition.
  void register_chatcommand_alias(std::string_view new_name, std::string_view old_name) {
    const auto command = find_chatcommand(old_name);
    if (!command) throw LoadError("Unable to alias chat command ", old_name, ": it is not registered");
    if (!commands_.emplace(new_name, command).second)
      throw LoadError("Unable to alias chat command ", old_name, ": ", new_name, " is already registered");
  }

  std::shared_ptr<const Command> find_chatcommand(std::string_view name) const {
    const auto* command = lookup(commands_, name);
    return command ? *command : nullptr;
  }

  const auto& registered_chatcommands() const { return commands_; }
  /// The older name.
  const auto& chatcommands() const { return commands_; }

  /// What the help command answers: one command's usage, or the names of those for which `is_open` holds.
  template <class IsOpen>
  CommandResult help_text(char prefix, std::string_view param, IsOpen is_open) const {
    const std::string_view wanted = trim(param);
    if (const auto command = find_chatcommand(wanted)) return success(usage(prefix, wanted, *command));
    if (!wanted.empty() && wanted != "all") return failure("Command not available: ", wanted);

    Names listed;
    for (const auto& [name, command] : commands_)
      if (is_open(*command)) listed.push_back(wanted.empty() ? name : usage(prefix, name, *command));
    if (!wanted.empty()) return success("Available commands:\n", join(listed, "\n"));
    return success("Available commands: ", join(listed, " "), "\nUse '", prefix,
                   "help <cmd>' to get more information, or '", prefix, "help all' to list everything.");
  }

 private:
  static std::string usage(char prefix, std::string_view name, const Command& command) {
    return concat(prefix, name, command.params.empty() ? "" : " ", command.params, ": ", command.description);
  }

  const Environment& environment_;
  StringMap<std::shared_ptr<const Command>> commands_;
};

/// A run of characters up to the first blank, and what follows the blanks after it. Both are views into `text`.
struct FirstWord {
  std::string_view word, rest;
};

constexpr FirstWord first_word(std::string_view text) {
  const std::string_view word = text.substr(0, text.find(' '));
  const size_t rest = text.find_first_not_of(' ', word.size());
  return {word, text.substr(rest == text.npos ? text.size() : rest)};
}

}  // namespace loam
