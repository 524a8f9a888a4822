/*
 * Makes up the lines of a random player, one for each call of next_line(), out of templates such
 * as "[a | b] <KIND>". plan() queues templates: a joining player, a respawn, a whole scene, or one
 * usage from a deck of verbs and chat commands. expand() then settles the brackets and asks
 * value() for each <KIND>, which is mostly sensible and now and then hostile. What the server
 * printed comes back through read(), whose forms later feed form(), field() and slot(). The
 * console must be set before anything is planned or expanded, which next_line() sees to.
 */
#include "tests/server/random_player.h"

#include <algorithm>

#include "engine/headless/map/area.h"
#include "server/verbs/verbs.h"
#include "tests/server/random_scenes.h"

namespace loam {
namespace {

constexpr std::string_view PLAYERS = "alice bob carol";
// Counted for each value, not for each line, so a line with several values is likelier to hold a
// hostile one.
constexpr int HOSTILE_ONE_IN = 14;

/// They end the run, sweep the stage or take long, so after their first use they are mostly passed over.
constexpr std::string_view SELDOM =
    " quit save items protect /shutdown /deleteblocks /emergeblocks /fixlight "
    "/clearobjects /setpassword ";
constexpr int SELDOM_ONE_IN = 12;

// one_of() splits these lists at spaces, so no entry can hold a space itself.
constexpr std::string_view HOSTILE_NUMBERS =
    "0 -0 -1 0.5 255 256 65535 65536 30999 31000 -31000 31000.5 -31001 2147483647 2147483648 -2147483648 4294967296 "
    "9223372036854775808 1e18 1e308 -1e308 1e-320 1e999 nan inf -inf 0x10 1e - .";
constexpr std::string_view HOSTILE_TEXTS =
    "\" \\ ] [;, : :: , ,, () # #0 #1 ~ % %s%n @1 ../../x \xff\xfe \xe2\x82 \x1b[2J \x7f ignore air unknown group: "
    "group:, __builtin:item return{ {{{{ a=b all \xc3\x84\xc3\x9f";

constexpr std::string_view SETTINGS =
    "basic_privs creative_mode default_privs disable_fire enable_bed_night_skip enable_bed_respawn enable_damage "
    "enable_fire enable_rollback_recording item_collection item_entity_ttl item_water_flow language "
    "max_objects_per_block mob_chance_multiplier mob_difficulty mob_show_health mobs_disable_blood mobs_drop_items "
    "mobs_griefing mobs_spawn mobs_spawn_protected movement_gravity only_peaceful_mobs players_per_globalstep "
    "profiler.load remove_far_mobs static_spawnpoint time_speed";

/// Whether a line rightly takes long: a long wait, or a large fill.
bool is_lengthy(std::string_view line, const Player* player) try {
  const std::string_view verb = take_verb(line);
  Words words(line, player);
  if (verb == "wait") return words.number("", 0, 10'000'000) > 40;
  if (verb != "fill") return false;
  // Read in a statement of its own, as C++ leaves open which of two arguments is evaluated first.
  const NodePos corner = words.cell();
  const auto box = headless::NodeArea::between(corner, words.cell());
  return box.volume() > 1000;
} catch (const LineError&) {
  // A line that cannot be read counts as short, so next_line() still hands it to the console.
  return false;
} catch (const Refused&) {
  return false;
}

/// "POS [FACE] | #N" becomes "<POS> [<FACE>] | <#N>".
std::string with_brackets(std::string_view usage) {
  // A comma counts as part of a name, so "X,Z" becomes the one kind "<X,Z>". Lower-case words stay
  // literal.
  const auto is_part = [](char c) { return (c >= 'A' && c <= 'Z') || is_digit(c) || c == '#' || c == ','; };
  std::string text;
  bool inside = false;
  // The added space closes a name that ends the usage: "YAW" becomes "<YAW> ". expand() trims what
  // is left over.
  for (const char c : replace_all(usage, "...", "") + ' ') {
    if (is_part(c) != inside) text += (inside = !inside) ? '<' : '>';
    text += c;
  }
  return text;
}

}  // namespace

std::string RandomPlayer::next_line(const Console& console) {
  // Set anew on each call, since this player outlives a console. Lines still planned for the last
  // console go on to the next.
  console_ = &console;
  while (true) {
    if (planned_.empty()) plan();
    const std::string planned = std::move(planned_.front());
    planned_.pop_front();
    // expand() eats from the front of this view, so the string behind it has to live until the
    // line is made.
    std::string_view usage = planned;
    const std::string line = expand(usage);
    // Keeps the word after the command for a later <same>: "/giveme default:dirt 5" leaves
    // "default:dirt".
    if (line.starts_with("/giveme ")) last_item_ = first_word(first_word(line).rest).word;
    // An optional line such as "[/revoke ...]" can come out empty; the loop then takes the next
    // one.
    if (!line.empty() && !is_lengthy(line, console.current_player())) return line;
  }
}

void RandomPlayer::read(std::string_view printed) {
  constexpr size_t FORMS_KEPT = 8;
  for (const std::string& line : split(printed, "\n")) {
    if (!line.starts_with("form ")) continue;
    // In "form bob default:chest: size[8,9]" the name starts after the second space and ends at
    // the first ": " behind it. The colon within "default:chest" has no space after it and so does
    // not end the name.
    const size_t name = line.find(' ', 5) + 1, text = line.find(": ", name);
    if (forms_.size() > FORMS_KEPT) forms_.erase(key_of(forms_));
    form_name_ = line.substr(name, text - name);
    forms_[form_name_] = form_text_ = line.substr(text + 2);
  }
}

void RandomPlayer::plan() {
  const Player* player = console_->current_player();
  const auto add = [&](std::string_view lines) {
    for (std::string& line : split(lines, "\n")) planned_.push_back(std::move(line));
  };
  if (!player || random_.one_in(40)) {
    const bool is_alone = console_->core.server.is_singleplayer();
    const std::string name = is_alone ? "player" : one_of(PLAYERS);
    if (!is_alone)
      add(concat("join ", ADMIN, "\nas ", ADMIN, "\n/grantme all\n/unban ", name, "\n/clearpassword ", name));
    // The grant is typed as the admin when there is one, and the second "as" makes the new player
    // current for the lines that follow.
    add(concat("join ", name, "\nas ", is_alone ? name : ADMIN, "\n/grant ", name, " all\n[/revoke ", name,
               " creative]\n[/revoke ", name, " protection_bypass]\nas ", name, "\nrespawn\nmove <X,Z>"));
  } else if (player->get_hp() == 0 && !random_.one_in(4)) {
    add("respawn");
  } else if (random_.one_in(4)) {
    add(random_.pick(RANDOM_SCENES));
    if (random_.one_in(8)) {
      // The queue was empty before the scene, so these places count the scene's own lines. The
      // interruption never comes before the first line but may follow the last.
      const auto midway = planned_.begin() + random_.between(1, static_cast<int>(planned_.size()));
      planned_.insert(midway, "leave | as <NAME> | /kill | move <X,Z> | /kick <NAME> | /teleport <NAME> <NAME>");
    }
  } else {
    add(next_usage());
  }
}

std::string RandomPlayer::next_usage() {
  // A deck is used up before it is dealt again, so its entries each come once per round. The
  // parentheses put around a usage keep its "|" from cutting off the name: "give (A | B)" gives
  // "give A" or "give B".
  if (deck_.empty()) {
    const auto add = [&](const std::string& name, std::string_view usage) {
      if (is_first_deck_ || !contains(SELDOM, concat(' ', name, ' ')) || random_.one_in(SELDOM_ONE_IN))
        deck_.push_back(concat(name, " (", usage, ')'));
    };
    for (const Topic& topic : topics())
      for (const Verb& verb : topic.verbs) add(std::string(verb.name), with_brackets(verb.usage));
    for (const auto& [name, command] : console_->core.registered_chatcommands()) add('/' + name, command->params);
    add(".help", "[all | <cmd>]");
    add(".<cmd>", "");
    is_first_deck_ = false;
  }
  // Moving a random card to the back makes it cheap to remove, and the order of the rest does not
  // matter.
  std::swap(deck_[random_.between(0, static_cast<int>(deck_.size()) - 1)], deck_.back());
  std::string usage = std::move(deck_.back());
  deck_.pop_back();
  return usage;
}

/// Takes a list of choices from the front of `usage`, up to its closing bracket, and gives one of them.
std::string RandomPlayer::expand(std::string_view& usage) {
  Names choices(1);
  while (!usage.empty()) {
    const char c = usage.front();
    usage.remove_prefix(1);
    if (c == ')' || c == ']') break;
    if (c == '|') {
      choices.emplace_back();
    } else if (c == '(' || c == '[') {
      // Expanded even if it is then dropped, because this is what moves `usage` past the closing
      // bracket.
      const std::string inner = expand(usage);
      if (c == '(' || random_.one_in(2)) choices.back() += inner;
    } else if (c == '<') {
      const std::string_view kind = usage.substr(0, usage.find('>'));
      usage.remove_prefix(kind.size() + 1);
      // Added as it is and not expanded again, so brackets or bars in a hostile text stay literal.
      choices.back() += value(kind);
    } else {
      choices.back() += c;
    }
  }
  return std::string(trim(random_.pick(choices)));
}

std::string RandomPlayer::value(std::string_view kind) {
  // These two come before the hostile draw, so that a scene gets back exactly the item or place it
  // used before.
  if (kind == "same") return last_item_;
  if (kind == "there") return last_position_;
  const size_t colon = std::min(kind.find(':'), kind.size());
  if (kind == "hostile" || random_.one_in(HOSTILE_ONE_IN)) return hostile_value(kind.substr(0, colon));
  // "#N:cow" gives the kind "#N" and the filter "cow". Without a colon the start is held to the
  // size, as substr() throws beyond it, and the filter is empty.
  return sane_value(kind.substr(0, colon), kind.substr(std::min(colon + 1, kind.size())));
}

std::string RandomPlayer::sane_value(std::string_view kind, std::string_view filter) {
  const Core& core = console_->core;
  // The spaces on both sides make this match whole words: "X" is found in "X Y Z" but not in
  // "X,Z".
  const auto is = [&](std::string_view kinds) { return contains(concat(' ', kinds, ' '), concat(' ', kind, ' ')); };
  const auto number = [&](int low, int high) { return concat(random_.between(low, high)); };

  if (is("POS PLACE")) return last_position_ = position();
  if (is("pos1 pos2")) return concat('(', position(), ')');
  if (is("X,Z")) {
    const int reach = random_.one_in(30) ? 300 : 12;
    // Braces evaluate from left to right, so a seed gives the same pair whatever the compiler.
    return join(Names{number(-reach, reach), number(-reach, reach)}, ",");
  }
  if (is("X Y Z")) return number(-12, 30);
  if (is("#N")) return object(filter);
  if (is("ITEM ItemString")) return key_of(core.registered_items(), filter);
  if (is("NODE")) return key_of(core.registered_nodes(), filter);
  if (is("EntityName")) return key_of(core.registered_entities(), filter);
  if (is("NAME name to_name IP_address")) return one_of(core.server.is_singleplayer() ? "player" : PLAYERS);
  if (is("actor")) return "player:" + one_of(PLAYERS);
  if (is("PASSWORD")) return random_.one_in(10) ? "secret" : "";
  if (is("privilege")) return key_of(core.registered_privileges());
  if (is("cmd")) return key_of(core.registered_chatcommands());
  if (is("setting")) return one_of(SETTINGS);
  if (is("VERB")) return random_.pick(verb_names());
  if (is("FACE")) return one_of("top top top bottom +x -x +z -z");
  if (is("KEY")) return one_of("up down left right jump sneak dig place");
  if (is("YAW")) return number(-360, 360);
  if (is("PITCH")) return number(-90, 90);
  // Even the rare 35 stays under the 40 above which is_lengthy() passes over a wait.
  if (is("SECONDS")) return random_.one_in(150) ? "35" : one_of("0.05 0.1 0.25 0.5 1");
  if (is("PARAM2")) return number(0, random_.one_in(4) ? 255 : 5);
  if (is("0..24000 wear seconds")) return number(0, 24000);
  if (is("PATTERN"))
    return one_of("group:wood/group:wood group:wood,group:wood/group:wood,group:wood -,-/- default:stick/-/-/-");
  if (is("FORM")) return form();
  if (is("FIELD")) return field();
  if (is("SLOT")) return slot();
  if (is("TEXT VALUE value weather message reason action")) return one_of("true false 1 2 3 stone rain snow none");
  // Any kind not named above gets a small count.
  return number(1, 9);
}

std::string RandomPlayer::hostile_value(std::string_view kind) {
  const auto coordinate = [&] { return random_.one_in(2) ? "~" : one_of(HOSTILE_NUMBERS); };
  const auto point = [&] { return join(Names{coordinate(), coordinate(), coordinate()}, ","); };
  // Two times in three the value keeps the shape of its kind, or is at least a number, so that it
  // gets further than plain nonsense would.
  if (!random_.one_in(3)) {
    if (kind == "POS") return point();
    if (kind.starts_with("pos")) return concat('(', replace_all(point(), "~", "0"), ')');
    if (kind == "#N") return concat('#', random_.between(0, 300));
    if (kind == "SLOT") return concat(one_of("main craft craftpreview armor hand x"), ':', random_.between(0, 40));
    if (kind == "ITEM" || kind == "ItemString") {
      const Names parts = {sane_value(kind, ""), one_of(HOSTILE_NUMBERS), one_of(HOSTILE_NUMBERS)};
      return join(parts, " ");
    }
    return one_of(HOSTILE_NUMBERS);
  }
  if (random_.one_in(5)) return "";
  // Repeats the first byte of the chosen word, 300 times or, one time in fifty, 100,000 times.
  if (random_.one_in(12)) return std::string(random_.one_in(50) ? 100'000 : 300, one_of("9 a , { \xc3")[0]);
  return one_of(HOSTILE_TEXTS);
}

/// Mostly the ground beside the current player.
std::string RandomPlayer::position() {
  const Player* player = console_->current_player();
  const NodePos offset{random_.between(-3, 3), random_.between(-2, 1), random_.between(-3, 3)};
  // A player at (10, 1, 5) with the offset (2, -1, 0) gives (12, -0.25, 5). With no player it is
  // counted from the origin.
  return shown((player ? player->get_pos() : Vec3{}) + Vec3(offset) - Vec3{0, 0.25, 0});
}

/// Mostly the newest entity of a kind, so that the lines of a scene agree.
std::string RandomPlayer::object(std::string_view filter) {
  // The 1 keeps the list from being empty. If the filter finds 7 and 12, the answer is #12 three
  // times in four, and otherwise one of 1, 7 and 12.
  std::vector<std::uint64_t> numbers = {1};
  for (const Entity* entity : console_->core.objects.get_active_entities())
    if (contains(entity->name(), filter)) numbers.push_back(console_->world.number_of(entity->object()));
  return concat('#', filter.empty() || random_.one_in(4) ? random_.pick(numbers) : std::ranges::max(numbers));
}

std::string RandomPlayer::form() {
  if (const Player* player = console_->current_player()) forms_["-"] = player->get_inventory_formspec();
  // Half the time the form stays the one last shown or chosen. Name and text change together, so a
  // <FIELD> or <SLOT> later in the line fits this form.
  if (random_.one_in(2)) form_name_ = random_.one_in(2) ? "-" : key_of(forms_);
  form_text_ = forms_[form_name_];
  return form_name_;
}

/// A word from a button, field or tab of the form.
std::string RandomPlayer::field() {
  Names names = {one_of("quit key_enter_field skins_set_1 force leave")};
  // Of "button[1,2;3,1;ok;OK" both "ok" and "OK" can be picked, while "3,1" does not start with a
  // letter. An empty piece fails too, as its [0] is the null character.
  for (const std::string& element : split(form_text_, "]"))
    if (contains(element, "button") || contains(element, "field") || contains(element, "tabheader"))
      for (const std::string& piece : split(element, ";"))
        if (is_letter(piece[0]) && std::ranges::all_of(piece, is_word_character)) names.push_back(piece);
  return random_.pick(names);
}

/// From the player's own items, or from a list that the form shows.
std::string RandomPlayer::slot() {
  Names lists = {"main"};
  for (const std::string& element : split(form_text_, "]")) {
    // An element without "list[" leaves an empty string here, which has too few parts and is
    // skipped.
    const Names parts = split(element.substr(std::min(element.find("list["), element.size())), ";");
    if (parts.size() < 2 || parts[0].ends_with("current_player")) continue;
    const size_t colon = parts[0].find(':');
    // "list[nodemeta:1,2,3;main" gives "1,2,3/main"; "list[context;main" has no colon and takes
    // the name of the form instead.
    lists.push_back(concat(colon == parts[0].npos ? form_name_ : parts[0].substr(colon + 1), '/', parts[1]));
  }
  const int index = random_.between(1, random_.one_in(8) ? 36 : 4);
  return concat(random_.one_in(3) ? "main" : random_.pick(lists), ':', index);
}

// A word listed more than once is drawn more often, as "top" is among the faces.
std::string RandomPlayer::one_of(std::string_view words) { return random_.pick(split(words, " ")); }

template <class Table>
std::string RandomPlayer::key_of(const Table& table, std::string_view filter) {
  // The views point into the table and only the chosen key is copied, so read() can erase an entry
  // by the key it gets. If nothing matches the filter, the result is empty.
  std::vector<std::string_view> keys;
  for (const auto& [key, entry] : table)
    if (contains(key, filter)) keys.push_back(key);
  return keys.empty() ? "" : std::string(random_.pick(keys));
}

}  // namespace loam
