// The console's verbs: one table runs them, explains them and completes them.
#pragma once

#include <span>

#include "server/console.h"
#include "server/names.h"

namespace loam {

struct Verb {
  std::string_view name;
  std::string_view usage;
  std::string_view summary;
  void (*run)(Console&, Words&);
  /// What may follow the verb, for completion.
  Names (*names)(const Core&) = nullptr;
};

struct Topic {
  std::string_view title;
  std::span<const Verb> verbs;
};

// Each in the file of its name.
Topic presence_verbs();
Topic hand_verbs();
Topic inventory_verbs();
Topic world_verbs();
Topic looking_verbs();
Topic console_verbs();

/// In the order of `help`.
std::vector<Topic> topics();
Names verb_names();
const Verb* find_verb(std::string_view name);
/// Throws LineError with a suggestion when there is none.
const Verb& verb_named(std::string_view name);
/// Takes the verb from the front of a line. One that begins with "/" or "." is said as it stands.
std::string_view take_verb(std::string_view& line);

}  // namespace loam
