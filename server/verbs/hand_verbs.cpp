// What a player does to the world with the wielded item.
#include <algorithm>

#include "beds/bed_api.h"
#include "builtin/game/item_entity.h"
#include "doors/doors.h"
#include "farming/farming.h"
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

/// "1,0,1 is protected", where the rules were kept out of a protected box during the action; else nothing.
std::optional<std::string> why_protected(const Console& console) {
  const std::optional<NodePos> barred = console.barred(console.player().name());
  return barred ? std::optional(concat(shown(*barred), " is protected")) : std::nullopt;
}

/// "Steel Door at 8,0,8 is admin's", where only another player may open or dig the door there; else nothing.
std::optional<std::string> why_owned(const Console& console, NodePos pos) {
  const NodeMetadata* metadata = console.core.map.find_metadata(pos);
  const std::string* owner = metadata ? lookup(metadata->fields, doors::OWNER_KEY) : nullptr;
  if (!owner || *owner == console.player().name()) return std::nullopt;
  return concat(title_of(*console.core.map.get_node(pos).def), " at ", shown(pos), " is ", *owner, "'s");
}

/// The cells that placing the wielded item from the target fills, the one where it goes first. A node goes into the
/// pointed cell when that can be built over, and else in front of it; a bed's head lies the way its placer faces, and
/// a door takes the cell in front of the pointed face and the one above. None for an item that places no node.
std::vector<NodePos> cells_to_fill(const Console& console, const PointedThing& target) {
  const Core& core = console.core;
  const Player* player = console.current_player();
  const ItemDefinition* item = player ? player->get_wielded_item().definition() : nullptr;
  if (!item || !target.is_node()) return {};
  if (doors::is_door(core.content, item->name)) return {target.above, target.above.above()};
  if (item->type != ItemType::node) return {};
  if (const auto bed = beds::cells_of_bed(core, item->name, target, player->get_look_dir()))
    return {bed->bottom, bed->top};
  return {core.map.get_node(target.under).def->buildable_to ? target.under : target.above};
}

/// The nodes in some cells, to tell afterwards which of them an action changed.
class NodesBefore {
 public:
  NodesBefore(const Map& map, std::vector<NodePos> cells) : map_(map) {
    for (const NodePos pos : cells)
      if (std::ranges::find(nodes_, pos, &std::pair<NodePos, ContentId>::first) == nodes_.end())
        nodes_.emplace_back(pos, map.get_node(pos).id);
  }

  /// "1,0,1 is now Soil" for each that changed. Whether any did.
  bool note_changes(Output& output) const {
    bool changed = false;
    for (const auto& [pos, id] : nodes_)
      if (const Node node = map_.get_node(pos); node.id != id) {
        output.note(shown(pos), " is now ", title_of(*node.def));
        changed = true;
      }
    return changed;
  }

 private:
  const Map& map_;
  std::vector<std::pair<NodePos, ContentId>> nodes_;
};

/// The cells next to `pos`, edges and corners too, where an action on it changes another node: a door's other half,
/// papyrus above it.
std::vector<NodePos> cells_around(NodePos pos) {
  std::vector<NodePos> cells;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      for (int z = -1; z <= 1; ++z)
        if (x != 0 || y != 0 || z != 0) cells.push_back(pos + NodePos{x, y, z});
  return cells;
}

/// The pointed cells first, then `also`, then the others around the pointed node.
std::vector<NodePos> cells_to_watch(const PointedThing& target, const std::vector<NodePos>& also = {}) {
  if (!target.is_node()) return {};
  std::vector<NodePos> cells{target.under, target.above};
  std::ranges::copy(also, std::back_inserter(cells));
  std::ranges::copy(cells_around(target.under), std::back_inserter(cells));
  return cells;
}

/// "Steel Hoe broke" where an action used up the wielded tool, and "Steel Hoe wears to 131 of 65535" where it wore it
/// and `said` no other line: where a tool takes wear in passing, as a pick does with each dig, that line would be
/// noise.
void note_wear(const Console& console, const ItemStack& before, bool said) {
  const ItemStack after = console.player().get_wielded_item();
  const ItemDefinition* tool = before.definition();
  if (!tool || tool->type != ItemType::tool || after == before) return;
  if (after.empty()) {
    console.output.note(title_of(before), " broke");
    return;
  }
  const bool only_wear =
      after.name() == before.name() && after.count() == before.count() && after.meta() == before.meta();
  if (only_wear && !said) console.output.note(title_of(after), " wears to ", after.wear(), " of ", ItemStack::MAX_WEAR);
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
  const PointedThing target = pointing_at(pos, {0, 1, 0});
  const Glance glance(console, target);
  const NodesBefore around(console.core.map, cells_around(pos));
  const ItemStack wielded = console.player().get_wielded_item();
  console.forget_barred();
  insist(console.client().dig(pos));

  if (console.core.map.get_node(pos).id == node.id) {
    // Where the rules have told the player why, or done something else, that is enough.
    if (!console.current_player()) return;
    if (Glance(console, target) != glance) return note_wear(console, wielded, around.note_changes(console.output));
    if (const auto protection = why_protected(console)) throw Refused(*protection);
    if (const auto owned = why_owned(console, pos)) throw Refused(*owned);
    throw Refused(title_of(*node.def), " cannot be dug as it is");
  }
  const int fell = items_lying_near(console.core, pos) - lying;
  console.output.note("dug ", title_of(*node.def),
                      fell > 0 ? concat(", ", fell, fell == 1 ? " item fell" : " items fell") : "");
  around.note_changes(console.output);
  if (console.current_player()) note_wear(console, wielded, true);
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
  const ItemDefinition* item = console.player().get_wielded_item().definition();
  const std::string what = title_of(console.player().get_wielded_item());
  if (auto protection = why_protected(console)) return std::move(*protection);
  if (!target.is_node()) return concat("nothing comes of clicking ", target_title(console, target), " with ", what);

  // The pointed node's right-click comes before placing, unless the player sneaks; a door's item right-clicks even
  // then.
  const bool skips_rightclick =
      console.player().get_player_control().sneak && !(item && doors::is_door(core.content, item->name));
  if (auto owned = why_owned(console, target.under); owned && !skips_rightclick) return std::move(*owned);
  const std::vector<NodePos> cells = cells_to_fill(console, target);
  for (const NodePos cell : cells) {
    if (!is_valid_pos(cell)) return outside_the_map(shown(cell));
    const Node there = core.map.get_node(cell);
    if (!there.def->buildable_to)
      return concat("there is no room for ", what, ": ", shown(cell), " holds ", title_of(*there.def));
  }
  if (!cells.empty()) return concat(what, " cannot be placed at ", shown(cells.front()));
  if (item && item->groups.value("spawn_egg") != 0 && core.settings.is_on("only_peaceful_mobs"))
    return "no monster comes into this world while only_peaceful_mobs is on";
  return concat("nothing comes of clicking ", title_of(*core.map.get_node(target.under).def), " with ", what);
}

void click(Console& console, Words& words) {
  const PointedThing target = read_target(console, words);
  require_pointable(console, target, "click");
  const NodesBefore before(console.core.map, cells_to_watch(target, cells_to_fill(console, target)));
  const Glance glance(console, target);
  const ItemStack wielded = console.player().get_wielded_item();
  console.forget_barred();
  insist(console.client().click(target));

  if (!console.current_player()) return;
  if (Glance(console, target) == glance) throw Refused(why_click_did_nothing(console, target));
  note_wear(console, wielded, before.note_changes(console.output));
}

/// Why a use that changed nothing and told nothing came to nothing, as far as the console can see.
std::string why_use_did_nothing(const Console& console, const PointedThing& target) {
  if (auto protection = why_protected(console)) return std::move(*protection);
  const ItemDefinition* item = console.player().get_wielded_item().definition();
  if (item && item->extras.find<farming::Hoe>() && target.is_node()) {
    const Map& map = console.core.map;
    const std::string ground = title_of(*map.get_node(target.under).def);
    switch (farming::tilling_at(map, target.under)) {
      case farming::Tilling::not_tillable: return concat(ground, " cannot be tilled");
      case farming::Tilling::covered:
        return concat(ground, " cannot be tilled: ", shown(target.under.above()), " holds ",
                      title_of(*map.get_node(target.under.above()).def));
      case farming::Tilling::tills: break;
    }
  }
  return concat("nothing comes of using ", title_of(console.player().get_wielded_item()), " on ",
                target_title(console, target));
}

void use(Console& console, Words& words) {
  const PointedThing target = read_target(console, words);
  require_pointable(console, target, concat("use ", title_of(console.player().get_wielded_item()), " on"));
  const NodesBefore before(console.core.map, cells_to_watch(target));
  const Glance glance(console, target);
  const ItemStack wielded = console.player().get_wielded_item();
  console.forget_barred();
  insist(console.client().use(target));

  if (!console.current_player()) return;
  if (Glance(console, target) == glance) throw Refused(why_use_did_nothing(console, target));
  note_wear(console, wielded, before.note_changes(console.output));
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
