// Coming and going, talking, and where a player stands and looks.
#include <algorithm>

#include "builtin/game/chat/commands.h"
#include "engine/headless/known_settings.h"
#include "server/ground.h"
#include "server/verbs/verbs.h"

namespace loam {
namespace {

// The table below is the one list of keys that `hold` knows; completion and the error for a wrong
// key take their names from it too.
constexpr double RADIANS_PER_DEGREE = PI / 180;

// Pairs the word that is typed with the member it stands for, so that `hold` can set a flag
// through the pointer and needs no branch for each key.
struct Key {
  std::string_view name;
  bool Controls::*held;
};
constexpr Key KEYS[] = {
    {"up", &Controls::up},     {"down", &Controls::down},   {"left", &Controls::left}, {"right", &Controls::right},
    {"jump", &Controls::jump}, {"sneak", &Controls::sneak}, {"dig", &Controls::dig},   {"place", &Controls::place},
};

Names key_names(const Core&) {
  Names names;
  for (const Key& key : KEYS) names.emplace_back(key.name);
  return names;
}

void connect(Console& console, Words& words) {
  // The name has to be read first, because rest() takes everything that is left, blanks included.
  // A password that was not given arrives as empty text.
  const std::string_view name = words.word("NAME");
  insist(console.world.join(name, words.rest()));
  console.make_current(name);
  if (const Player* player = console.current_player()) console.output.note(name, " is at ", shown(player->get_pos()));
}

void act_as(Console& console, Words& words) {
  const std::string_view name = words.word("NAME");
  words.end();
  // The test stands before make_current, so a mistyped name leaves the current player as it was.
  if (!console.world.connection(name)) throw unexpected(name, "NAME (a connected player)", player_names(console.core));
  console.make_current(name);
}

void leave(Console& console, Words& words) {
  words.end();
  console.client().leave();
}

/// `/set` answers a setting's value as it was written; where the game uses another, that is said beside it.
void note_setting_in_use(const Console& console, std::string_view line) {
  // Ordinary chat is passed over here. The test for a current player also guards the call of
  // console.player() below.
  if (!line.starts_with('/') || !console.current_player()) return;
  const auto [command, param] = first_word(line.substr(1));
  // A player without the `server` privilege gets no note, so it does not show such a player the
  // value of a setting.
  if (command != "set" || !console.core.accounts.get_player_privs(console.player().name()).contains("server")) return;
  const std::string_view name = read_set_request(param).name;
  const std::optional<std::string> written = console.core.settings.get_as_written(name);
  std::optional<std::string> in_use = console.core.settings.get(name);
  // When both values agree there is nothing to add to the game's own answer.
  if (name.empty() || !written || in_use == written) return;
  // What the rules take in place of a setting that is unset, where that is known here; where it is not, nothing can
  // be said of the value in use.
  const headless::KnownSetting* known = headless::find_known_setting(name);
  // The fallback steps in only when get() gives nothing. If `abc` is written, get() is empty and
  // the fallback is 5, the note says that 5 is in use.
  if (!in_use && known && !known->fallback.empty()) in_use = known->fallback;
  if (in_use && in_use != written) console.output.note("in use: ", name, " = ", *in_use);
}

void say(Console& console, Words& words) {
  if (words.empty()) throw LineError("expected TEXT");
  const std::string_view line = words.rest();
  insist(console.client().say(line));
  // Called after the line is said, so that the settings are read as the command left them.
  note_setting_in_use(console, line);
}

void move(Console& console, Words& words) {
  // The word is only peeked at, so the reader chosen below can still take it. `3,7` has one comma
  // and goes to column(); `3,10,7` has two and goes to position(), which also turns down whatever
  // else stands there.
  const bool onto_ground = std::ranges::count(words.peek(), ',') == 1;
  Vec3 pos = onto_ground ? words.column() : words.position();
  words.end();
  // Asked before the ground is sought, so that a missing player is reported ahead of missing
  // ground.
  if (!console.current_player()) throw nobody_is_current();
  if (onto_ground) {
    const std::optional<NodePos> ground = find_ground(console.world.map(), to_node(pos));
    if (!ground) throw Refused("there is no ground at ", shown(pos.x), ',', shown(pos.z));
    // The player stands on top of the ground node, half a node above the middle of its cell:
    // ground at y 4 gives 4.5.
    pos.y = ground->y + 0.5;
  }

  insist(console.client().move(pos));
  // Only the X,Z form reports back, since there the height was found and not typed. The cell below
  // the player's is the one stood on.
  if (onto_ground)
    console.output.note("at ", shown(pos), ", on ", title_of(*console.core.map.get_node(to_node(pos).below()).def));
}

void face(Console& console, Words& words) {
  const double yaw = words.number("YAW");
  const double pitch = words.number("PITCH");
  words.end();
  // fmod takes whole turns out of the yaw and keeps its sign: 450 becomes 90, and -90 stays -90.
  // The pitch is converted as given.
  console.client().face(std::fmod(yaw, 360) * RADIANS_PER_DEGREE, pitch * RADIANS_PER_DEGREE);
}

// Starts from a fresh Controls and does not add to what is held already, so a key that is not
// named is let go. The client hears of it once, after every word has been read, and a wrong key
// therefore changes nothing.
void hold(Console& console, Words& words) {
  Controls controls;
  while (!words.empty()) {
    const std::string_view name = words.word("KEY");
    const Key* key = std::ranges::find(KEYS, name, &Key::name);
    if (key == std::end(KEYS)) {
      const Names names = key_names(console.core);
      throw unexpected(name, concat("KEY (", join(names, ", "), ')'), names);
    }
    // `->` binds tighter than `.*`, so this takes the member pointer from the key first and then
    // applies it to `controls`. Naming a key twice sets the same flag again.
    controls.*key->held = true;
  }
  console.client().hold(controls);
}

void respawn(Console& console, Words& words) {
  words.end();
  insist(console.client().respawn());
}

// Topic holds only a span over this table, and find_verb hands out pointers into it, so it has to
// last as long as the program.
constexpr Verb VERBS[] = {
    {"join", "NAME [PASSWORD]", "connect, and become the current player", connect},
    {"as", "NAME", "pick the current player", act_as, player_names},
    {"leave", "", "disconnect", leave},
    {"say", "TEXT", "chat; a line that begins with / or . is said as it stands", say, player_names},
    {"move", "POS | X,Z", "go there, or onto the ground there", move},
    {"face", "YAW PITCH", "in degrees; yaw 0 faces +z, 90 faces -x; pitch is positive upward", face},
    {"hold", "[KEY]...", "hold exactly these of: up down left right jump sneak dig place", hold, key_names},
    {"respawn", "", "close the death form", respawn},
};

}  // namespace

Topic presence_verbs() { return {"Being there", VERBS}; }

}  // namespace loam
