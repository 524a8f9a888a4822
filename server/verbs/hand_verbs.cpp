// What a player does to the world with the wielded item.
#include "builtin/game/item_entity.h"
#include "railcart/cart_entity.h"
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

/// A client points only at a node whose definition lets it: never at air, and at a liquid only with an item that
/// reaches into liquids. `action` says what the line would have done there ("punch", "use Steel Hoe on"). Where the
/// place is not loaded, the engine says so.
void require_pointable(const Console& console, const PointedThing& target, std::string_view action) {
  if (!target.is_node()) return;
  const Node node = console.core.map.get_node(target.under);
  if (node.is_ignore() || node.def->pointable) return;
  if (node.is_air()) throw Refused("there is nothing to ", action, " at ", shown(target.under));
  const ItemStack wielded = console.player().get_wielded_item();
  const ItemDefinition* item = wielded.definition();
  const bool is_liquid = node.def->liquidtype != LiquidType::none;
  if (is_liquid && item && item->liquids_pointable) return;
  throw Refused(title_of(*node.def), " at ", shown(target.under), " cannot be pointed at",
                is_liquid ? concat(" with ", title_of(wielded)) : "");
}

/// Why a punch at an object or a player that changed nothing and told nothing came to nothing.
std::string why_punch_did_nothing(const Console& console, const PointedThing& target) {
  const Object* object = target.ref.get();
  const std::string what = title_of(console.player().get_wielded_item());
  if (object && object->is_player()) {
    const std::string& name = object->get_player_name();
    if (object->get_hp() == 0) return concat(name, " is dead");
    if (!console.core.settings.is_on("enable_damage"))
      return concat(name, " takes no damage while enable_damage is off");
    return concat("nothing comes of punching ", name, " with ", what);
  }
  // A sneaking punch picks a cart up, unless it holds anything.
  const auto* cart = object ? object->entity<railcart::CartEntity>() : nullptr;
  if (cart && cart->cart() && !cart->cart()->inv.is_empty("main") && console.player().get_player_control().sneak)
    return concat("cart ", target_title(console, target), " cannot be picked up while it holds anything");
  return concat("nothing comes of punching ", target_title(console, target), " with ", what);
}

void punch(Console& console, Words& words) {
  const bool is_name = !words.at_object() && !words.at_position();
  const PointedThing target = is_name ? read_player(console, words) : read_target(console, words);
  require_pointable(console, target, "punch");
  const Glance glance(console, target);
  insist(console.client().punch(target));
  // A punch at a node is where digging begins, which shows nowhere yet.
  if (target.is_node() || !console.current_player() || Glance(console, target) != glance) return;
  throw Refused(why_punch_did_nothing(console, target));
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
  require_pointable(console, target, "click");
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

/// Why a use that changed nothing and told nothing came to nothing, as far as the console can see.
std::string why_use_did_nothing(const Console& console, const PointedThing& target) {
  const std::string what = title_of(console.player().get_wielded_item());
  if (target.is_node())
    for (const NodePos cell : {target.under, target.above})
      if (console.core.is_protected(cell, console.player().name())) return concat(shown(cell), " is protected");
  return concat("nothing comes of using ", what, " on ", target_title(console, target));
}

void use(Console& console, Words& words) {
  const PointedThing target = read_target(console, words);
  require_pointable(console, target, concat("use ", title_of(console.player().get_wielded_item()), " on"));
  const Glance glance(console, target);
  insist(console.client().use(target));
  if (console.current_player() && Glance(console, target) == glance)
    throw Refused(why_use_did_nothing(console, target));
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
