// What a player does to the world with the wielded item.
#include "builtin/game/item_entity.h"
#include "server/glance.h"
#include "server/suggestion.h"
#include "server/verbs/verbs.h"

namespace loam {
namespace {

PointedThing pointing_at(const Object& object) { return {.type = PointedThing::Type::object, .ref = object.ref()}; }

PointedThing pointing_at(NodePos pos, NodePos face) {
  return {.type = PointedThing::Type::node, .under = pos, .above = pos + face};
}

/// Nothing, POS [FACE] or #N, up to the end of the line.
PointedThing read_target(Console& console, Words& words) {
  if (words.empty()) return {};
  if (words.at_object()) {
    const std::uint64_t number = words.object_number();
    words.end();
    return pointing_at(console.object(number));
  }
  const NodePos pos = words.cell();
  const NodePos face = words.face();
  words.end();
  return pointing_at(pos, face);
}

PointedThing read_player(Console& console, Words& words) {
  const std::string_view name = words.word("POS, #N or NAME");
  words.end();
  const Player* player = console.core.players.get_player_by_name(name);
  if (!player) throw Refused(cited(name), " is not connected", suggestion(name, player_names(console.core)));
  return pointing_at(*player);
}

int items_lying_near(const Core& core, NodePos pos) {
  constexpr double RADIUS = 2;
  int count = 0;
  for (const Object* object : core.objects.get_objects_inside_radius(pos, RADIUS))
    if (const auto* item = object->entity<ItemEntity>(); item && !object->is_removed()) count += item->stack().count();
  return count;
}

/// What a line names as its target: a node, an object, or nothing.
std::string target_title(const Console& console, const PointedThing& target) {
  if (target.is_node()) return title_of(*console.core.map.get_node(target.under).def);
  if (const Object* object = target.ref.get()) return concat('#', console.world.number_of(*object));
  return "nothing";
}

void dig(Console& console, Words& words) {
  const NodePos pos = words.cell();
  words.end();
  const Node node = console.core.map.get_node(pos);
  const int lying = items_lying_near(console.core, pos);
  const int told = console.output.told();
  insist(console.client().dig(pos));

  if (console.core.map.get_node(pos).id == node.id) {
    // Where the rules have told the player why, that is enough.
    if (console.output.told() != told || !console.current_player()) return;
    if (console.core.is_protected(pos, console.player().name())) throw Refused(shown(pos), " is protected");
    throw Refused(title_of(*node.def), " cannot be dug as it is");
  }
  const int fell = items_lying_near(console.core, pos) - lying;
  console.output.note("dug ", title_of(*node.def),
                      fell > 0 ? concat(", ", fell, fell == 1 ? " item fell" : " items fell") : "");
}

void punch(Console& console, Words& words) {
  const bool is_name = !words.at_object() && !words.at_position();
  const PointedThing target = is_name ? read_player(console, words) : read_target(console, words);
  if (target.is_node() && console.core.map.get_node(target.under).is_air())
    throw Refused("there is nothing to punch at ", shown(target.under));
  insist(console.client().punch(target));
}

/// Why a right-click that changed nothing and told nothing came to nothing, as far as the console can see.
std::string why_click_did_nothing(const Console& console, const PointedThing& target) {
  const Core& core = console.core;
  const std::string& name = console.player().name();
  const ItemDefinition* item = console.player().get_wielded_item().definition();
  const std::string what = title_of(console.player().get_wielded_item());
  if (!target.is_node()) return concat("nothing comes of clicking ", target_title(console, target), " with ", what);

  const Node under = core.map.get_node(target.under);
  if (item && item->type == ItemType::node) {
    // A node goes into the pointed cell when that can be built over, and else in front of it.
    const NodePos cell = under.def->buildable_to ? target.under : target.above;
    if (!is_valid_pos(cell)) return outside_the_map(shown(cell));
    if (core.is_protected(cell, name)) return concat(shown(cell), " is protected");
    const Node there = core.map.get_node(cell);
    if (!there.def->buildable_to)
      return concat("there is no room for ", what, ": ", shown(cell), " holds ", title_of(*there.def));
    return concat(what, " cannot be placed at ", shown(cell));
  }
  if (item && item->on_place && core.is_protected(target.above, name))
    return concat(shown(target.above), " is protected");
  if (item && item->groups.value("spawn_egg") != 0 && core.settings.is_on("only_peaceful_mobs"))
    return "no monster comes into this world while only_peaceful_mobs is on";
  return concat("nothing comes of clicking ", title_of(*under.def), " with ", what);
}

void click(Console& console, Words& words) {
  const PointedThing target = read_target(console, words);
  const Map& map = console.core.map;
  const std::pair<NodePos, ContentId> before[] = {{target.under, map.get_node(target.under).id},
                                                  {target.above, map.get_node(target.above).id}};
  const Glance glance(console, target);
  insist(console.client().click(target));

  if (console.current_player() && Glance(console, target) == glance)
    throw Refused(why_click_did_nothing(console, target));
  if (!target.is_node()) return;
  for (const auto& [pos, id] : before)
    if (const Node node = map.get_node(pos); node.id != id)
      console.output.note(shown(pos), " is now ", title_of(*node.def));
}

void use(Console& console, Words& words) {
  const PointedThing target = read_target(console, words);
  const Glance glance(console, target);
  insist(console.client().use(target));
  if (console.current_player() && Glance(console, target) == glance)
    throw Refused("nothing comes of using ", title_of(console.player().get_wielded_item()), " on ",
                  target_title(console, target));
}

constexpr Verb VERBS[] = {
    {"dig", "POS", "dig a node, if the wielded item or the hand can", dig},
    {"punch", "POS | #N | NAME", "punch a node, an entity or a player", punch, player_names},
    {"click", "[POS [FACE] | #N]", "right-click: place an item, open a chest, mount", click},
    {"place", "[POS [FACE] | #N]", "the same as click", click},
    {"use", "[POS [FACE] | #N]", "use the wielded item: eat, till, scoop", use},
};

}  // namespace

Topic hand_verbs() { return {"The hand", VERBS}; }

}  // namespace loam
