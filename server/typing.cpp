/*
 * Decides what can complete a half-typed line and what of a finished line the history may keep.
 * The first word is completed from the verbs or, after a slash, the chat commands; later words
 * draw on names that fit the first one. The history rule leaves out text that may be a password.
 */
#include "server/typing.h"

#include <algorithm>

#include "engine/api/item_name.h"
#include "server/verbs/verbs.h"

namespace loam {
namespace {

Names command_names(const Core& core) {
  Names names;
  for (const auto& [name, command] : core.registered_chatcommands()) names.push_back('/' + name);
  return names;
}

Names command_arguments(const Core& core) {
  Names names = item_names(core);
  for (const std::string& name : player_names(core)) names.push_back(name);
  for (const auto& [name, entity] : core.registered_entities()) names.push_back(name);
  return names;
}

Names names_after(const Core& core, std::string_view first_word) {
  if (first_word.starts_with('/')) return command_arguments(core);
  const Verb* verb = find_verb(first_word);
  // An unknown verb, or one without a source of names, completes to nothing.
  return verb && verb->names ? verb->names(core) : Names();
}

Completion matching(Names names, std::string_view word) {
  const auto begins_so = [&](std::string_view name) { return name.starts_with(word); };
  // Whole names go first. If one begins with the word, matches after a prefix are dropped; if none
  // does, "sto" can still find "default:stone".
  const bool by_whole_name = std::ranges::any_of(names, begins_so);
  std::erase_if(names, [&](std::string_view name) { return !begins_so(by_whole_name ? name : without_prefix(name)); });
  // Callers rely on this order to find the beginning that all candidates share. The size returned
  // with them is how many bytes before the cursor the word takes up.
  std::ranges::sort(names);
  return {word.size(), std::move(names)};
}

}  // namespace

Completion complete(const Core& core, std::string_view line) {
  // A line that is empty or all blanks becomes empty here, and so matches every verb.
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  const size_t blank = line.find(' ');
  if (blank == line.npos) return matching(line.starts_with('/') ? command_names(core) : verb_names(), line);
  // The word begins after the last blank, comma or slash, so an item in a comma list is completed
  // by itself. The line holds a blank at this point, so one is always found.
  return matching(names_after(core, line.substr(0, blank)), line.substr(line.find_last_of(" ,/") + 1));
}

std::string history_entry(const Core& core, std::string_view line) {
  line = trim(line);
  std::string_view rest = line;
  const std::string_view verb = take_verb(rest);
  const std::string_view next = take_word(rest);
  // What the two calls took is the line less what they left over, so "join ann secret" gives "join
  // ann".
  const std::string up_to_next(trim(line.substr(0, line.size() - rest.size())));

  // Of a line with an unknown verb only that word is kept, as the rest could be anything.
  if (!find_verb(verb)) return std::string(verb);
  const bool is_unknown_command = next.starts_with('/') && !core.find_chatcommand(next.substr(1));
  const bool may_hold_password = verb == "join" || is_unknown_command || contains(to_lower(line), "passw");
  return may_hold_password ? up_to_next : std::string(line);
}

}  // namespace loam
