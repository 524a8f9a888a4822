// What a player does to the world with the wielded item.
#include "builtin/game/item_entity.h"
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

void dig(Console& console, Words& words) {
  const NodePos pos = words.cell();
  words.end();
  const Node node = console.core.map.get_node(pos);
  const int lying = items_lying_near(console.core, pos);
  insist(console.client().dig(pos));

  if (console.core.map.get_node(pos).id == node.id) return console.output.note(title_of(*node.def), " is still there");
  const int fell = items_lying_near(console.core, pos) - lying;
  console.output.note("dug ", title_of(*node.def),
                      fell > 0 ? concat(", ", fell, fell == 1 ? " item fell" : " items fell") : "");
}

void punch(Console& console, Words& words) {
  const bool is_name = !words.at_object() && !words.at_position();
  const PointedThing target = is_name ? read_player(console, words) : read_target(console, words);
  insist(console.client().punch(target));
}

void click(Console& console, Words& words) {
  const PointedThing target = read_target(console, words);
  const Map& map = console.core.map;
  const std::pair<NodePos, ContentId> before[] = {{target.under, map.get_node(target.under).id},
                                                  {target.above, map.get_node(target.above).id}};
  insist(console.client().click(target));

  if (!target.is_node()) return;
  for (const auto& [pos, id] : before)
    if (const Node node = map.get_node(pos); node.id != id)
      console.output.note(shown(pos), " is now ", title_of(*node.def));
}

void use(Console& console, Words& words) {
  const PointedThing target = read_target(console, words);
  insist(console.client().use(target));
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
