/*
 * Joins the topics into one list in a fixed order and finds verbs in it by exact name, building
 * the list anew for each search.
 */
#include "server/verbs/verbs.h"

namespace loam {

std::vector<Topic> topics() {
  return {presence_verbs(), hand_verbs(), inventory_verbs(), world_verbs(), looking_verbs(), console_verbs()};
}

Names verb_names() {
  Names names;
  for (const Topic& topic : topics())
    for (const Verb& verb : topic.verbs) names.emplace_back(verb.name);
  return names;
}

const Verb* find_verb(std::string_view name) {
  // The list is a temporary, but the address returned lies in the table that a topic's span views,
  // not in the list.
  for (const Topic& topic : topics())
    for (const Verb& verb : topic.verbs)
      if (verb.name == name) return &verb;
  return nullptr;
}

const Verb& verb_named(std::string_view name) {
  const Verb* verb = find_verb(name);
  if (!verb) throw unexpected(name, "a verb (`help` lists them)", verb_names());
  return *verb;
}

std::string_view take_verb(std::string_view& line) {
  // For `/` or `.` nothing is taken off the line, so `say` gets `/help` with its slash.
  return line.starts_with('/') || line.starts_with('.') ? "say" : take_word(line);
}

}  // namespace loam
