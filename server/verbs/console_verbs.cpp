// The verbs that concern the console itself.
#include <algorithm>

#include "server/verbs/verbs.h"

namespace loam {
namespace {

struct Term {
  std::string_view name, meaning;
};
// `help` prints each entry as name, blank, meaning and full stop, so a meaning opens with its verb
// and carries no stop of its own. A term's name inside another meaning makes `help` explain that
// term too, so it must be spelt there as it is here.
constexpr Term TERMS[] = {
    {"POS",
     "is X,Y,Z, with +y up, so that `look` is seen from above, +z at the top, +x at the right; ~ or ~N is relative "
     "to the current player, as in ~,~-1,~; the map reaches from -31000 to 31000"},
    {"#N", "is an object's number, as `objects` shows it"},
    {"FACE", "is top or +y (the default), bottom or -y, +x, -x, +z or -z"},
    {"SLOT", "is [PLACE/]LIST:INDEX, counted from 1, as in main:1 or 4,0,2/main:1"},
    {"PLACE", "is a POS or a detached inventory's name; left out, the current player"},
    {"VALUE", "may stand in double quotes, to hold blanks and \\n"},
    {"PATTERN",
     "is rows parted by /, of items parted by , (- is empty), as in a,-,a/b,b,b; it goes from the top-left of the "
     "crafting grid that the open form shows, or else the inventory form: 2 by 2 in survival, 3 by 3 at a "
     "workbench"},
};

void explain(Output& output, const Verb& verb) {
  constexpr size_t USAGE_WIDTH = 29;
  std::string usage = concat(verb.name, ' ', verb.usage);
  // Taking the larger size pads but never cuts: "save " grows from 5 to 29 characters, while a
  // longer usage pushes its summary to the right.
  usage.resize(std::max(usage.size(), USAGE_WIDTH), ' ');
  output.note("  ", usage, ' ', verb.summary);
}

void help(Console& console, Words& words) {
  Output& output = console.output;
  const Verb* asked = words.empty() ? nullptr : &verb_named(words.word("VERB"));
  words.end();
  if (asked) {
    explain(output, *asked);
  } else {
    for (const Topic& topic : topics()) {
      output.note(topic.title);
      for (const Verb& verb : topic.verbs) explain(output, verb);
    }
  }
  // The terms that the usage names, and those that their meanings name in turn.
  std::string named(asked ? asked->usage : "");
  // `help put` starts from "SLOT SLOT [COUNT]". The first pass adds the meaning of SLOT, which
  // names PLACE, then that of PLACE, which names POS; POS stands earlier in the table, so the
  // second pass adds it. A pass that adds nothing ends the growth, so as many passes as terms
  // suffice.
  for (size_t pass = 0; pass < std::size(TERMS); ++pass)
    for (const Term& term : TERMS)
      if (contains(named, term.name) && !contains(named, term.meaning)) named += term.meaning;
  for (const Term& term : TERMS)
    if (!asked || contains(named, term.name)) output.note(term.name, ' ', term.meaning, '.');
  if (!asked) output.note("/help lists the game's chat commands.");
}

void save(Console& console, Words& words) {
  words.end();
  if (console.save()) console.output.note("saved");
}

void quit(Console& console, Words& words) {
  words.end();
  console.quit();
}

void echo(Console& console, Words& words) { console.output.line(words.rest()); }

// The last field, where given, yields names for the argument; the lambda takes the Core that
// verb_names has no use for.
constexpr Verb VERBS[] = {
    {"help", "[VERB]", "explain the verbs, or one", help, [](const Core&) { return verb_names(); }},
    {"echo", "TEXT", "print TEXT alone on a line", echo},
    {"save", "", "save now", save},
    {"quit", "", "save and exit", quit},
};

}  // namespace

Topic console_verbs() { return {"The console", VERBS}; }

}  // namespace loam
