// The verbs that only print.
#include <algorithm>

#include "builtin/game/item_entity.h"
#include "engine/api/item_name.h"
#include "engine/headless/map/area.h"
#include "engine/headless/map/voxel_map.h"
#include "server/look.h"
#include "server/verbs/verbs.h"

namespace loam {
namespace {

constexpr int DEFAULT_FIND_RADIUS = 16;

/// Gives how many it printed.
size_t print_slots(Output& output, const Inventory& inventory) {
  size_t printed = 0;
  for (const auto& [name, list] : inventory)
    for (size_t index = 0; index < list.stacks.size(); ++index) {
      // An empty slot is skipped but still counted, so an item in the third slot of main prints as
      // main:3 whatever the first two hold. That is the count from 1 that SLOT uses.
      if (list.stacks[index].empty()) continue;
      output.line("slot ", name, ':', index + 1, ' ', list.stacks[index].to_string());
      ++printed;
    }
  return printed;
}

void print_property(Output& output, std::string_view key, std::string_view value) {
  output.line("prop ", key, ": ", value);
}

Names ratings(const Groups& groups) {
  Names texts;
  for (const auto& [name, value] : groups) texts.push_back(concat(name, '=', shown(value)));
  return texts;
}

void node(Console& console, Words& words) {
  const NodePos pos = words.cell();
  words.end();
  headless::VoxelMap& map = console.world.map();
  // The node is read through the world's own map, which answers for a block that is not loaded as
  // well; the note below then tells the reader where the answer came from.
  const Node found = map.read_node(pos);
  const std::optional<int> light = map.get_node_light(pos);
  console.output.line("node ", shown(pos), ' ', found.name(), " param2=", int{found.param2},
                      " light=", light ? concat(*light) : "-");
  if (!map.is_loaded(headless::block_of(pos)))
    console.output.note("its block is not loaded: this is what the world holds there");

  const NodeMetadata* metadata = map.find_metadata(pos);
  // Most of the output hangs on metadata: without it the `node` line stands alone, with neither
  // `meta` nor `slot` lines.
  if (!metadata) return;
  for (const auto& [key, value] : metadata->fields) console.output.line("meta ", key, ": ", value);
  print_slots(console.output, metadata->inventory);
}

void find(Console& console, Words& words) {
  const std::string_view word = words.word("NODE");
  // A group's name is passed on as typed, while a node's is replaced by the name in the definition
  // that node_named finds.
  const std::string name = is_group_name(word) ? std::string(word) : node_named(console.core, word).name;
  const int radius = words.empty() ? DEFAULT_FIND_RADIUS : words.integer("RADIUS", 0);
  words.end();

  const Vec3 here = console.player().get_pos();
  if (!is_valid_pos(here)) throw Refused(console.player().name(), " is outside the map, where nothing is found");
  // The search covers a box between two corners, not a ball, so a node near a corner is counted,
  // and may even be given as the nearest, though it lies farther away than RADIUS.
  const auto cube = headless::NodeArea::around(to_node(here), radius);
  const NodeSet& wanted = console.core.content.node_set({name});
  std::vector<NodePos> found = console.core.map.find_nodes_in_area(cube.min, cube.max, wanted);
  // An ignore node stands for a place that is not loaded, so it does not count as found: `find
  // ignore` gives "found 0", and a group that holds ignore counts its other nodes alone. The nodes
  // are looked up again only when the wanted set makes this possible.
  if (wanted.contains(CONTENT_IGNORE))
    std::erase_if(found, [&](NodePos pos) { return console.core.map.get_node(pos).is_ignore(); });
  // This must follow the erasing and precede the search for the nearest, since std::ranges::min
  // may not be given an empty range.
  if (found.empty()) return console.output.line("found 0");
  // Distance runs from the player's exact position, not from the node the box is centred on. From
  // 0.4,0,0 the node 1,0,0 is 0.6 away and -1,0,0 is 1.4, so the first is given although both
  // adjoin the centre. Among equals the first one found wins.
  const NodePos nearest = std::ranges::min(found, {}, [&](NodePos pos) { return vector::distance(here, pos); });
  console.output.line("found ", found.size(), ' ', shown(nearest));
}

Names node_or_group_names(const Core& core) {
  Names names = node_names(core);
  std::ranges::move(node_group_names(core), std::back_inserter(names));
  return names;
}

void inv(Console& console, Words& words) {
  const InventoryLocation place = words.place();
  words.end();
  const Inventory* inventory = console.inventory(place);
  if (!inventory) throw Refused("there is no inventory at ", shown(place.pos));
  // A count of 0 means that the inventory exists but no slot in it holds anything; a missing
  // inventory has already been refused above.
  if (print_slots(console.output, *inventory) == 0) console.output.note("the inventory is empty");
}

/// "" when it shows none.
std::string item_shown_by(const Object& object) {
  if (const auto* item = object.entity<ItemEntity>()) return item->itemstring();
  const ObjectProperties& looks = object.get_properties();
  if (looks.visual != Visual::wielditem) return "";
  // The wield item comes first, and the first texture stands in only when that is empty: no wield
  // item and the textures {"default:stone"} give "default:stone". With both empty the result is
  // "", and `objects` then leaves out the blank before it too.
  return looks.wield_item.empty() && !looks.textures.empty() ? looks.textures.front() : looks.wield_item;
}

void objects(Console& console, Words& words) {
  constexpr double ANY_DISTANCE = std::numeric_limits<double>::infinity();
  const double radius = words.empty() ? ANY_DISTANCE : words.number("RADIUS", 0, std::numeric_limits<int>::max());
  words.end();

  // Without a current player the distances are measured from a default Vec3, so that the entities
  // can still be listed.
  const Vec3 here = console.current_player() ? console.player().get_pos() : Vec3();
  // The map's order is the order of printing. The object's number belongs to the key because
  // entities may be equally far away: numbers 7 and 9 at distance 3 get the keys {3, 7} and {3,
  // 9}, where the distance alone would let one replace the other.
  std::map<std::pair<double, std::uint64_t>, const Entity*> by_distance;
  for (const Entity* entity : console.core.objects.get_active_entities()) {
    const double distance = vector::distance(here, entity->object().get_pos());
    if (distance <= radius) by_distance[{distance, console.world.number_of(entity->object())}] = entity;
  }
  for (const auto& [rank, entity] : by_distance) {
    const std::string item = item_shown_by(entity->object());
    console.output.line("object #", rank.second, ' ', entity->name(), ' ', shown(entity->object().get_pos()),
                        item.empty() ? "" : " ", item);
  }
}

void inspect(Console& console, Words& words) {
  const std::uint64_t number = words.object_number();
  words.end();
  const Object& object = console.object(number);
  const ObjectProperties& looks = object.get_properties();
  Output& output = console.output;
  print_property(output, "pos", shown(object.get_pos()));
  print_property(output, "velocity", shown(object.get_velocity()));
  print_property(output, "yaw", shown(object.get_yaw()));
  print_property(output, "mesh", looks.mesh);
  print_property(output, "textures", join(looks.textures, ","));
  print_property(output, "nametag", looks.nametag);
  // The line is printed even for an object without an entity, with nothing after "data".
  output.line("data ", object.get_entity() ? object.get_entity()->snapshot() : "");
}

void me(Console& console, Words& words) {
  words.end();
  const Player& player = console.player();
  const PhysicsOverride physics = player.get_physics_override();
  const Animation& animation = player.get_animation();
  const Object* parent = player.get_attach();
  Output& output = console.output;
  print_property(output, "pos", shown(player.get_pos()));
  print_property(output, "hp", concat(player.get_hp()));
  print_property(output, "breath", concat(player.get_breath()));
  // The three numbers are speed, jump and gravity, in that order; `animation` below likewise gives
  // the two frame bounds and then the speed.
  print_property(output, "physics", shown({physics.speed, physics.jump, physics.gravity}));
  print_property(output, "armor_groups", join(ratings(player.get_armor_groups()), " "));
  print_property(output, "mesh", player.get_properties().mesh);
  print_property(output, "textures", join(player.get_properties().textures, ","));
  print_property(output, "animation", shown({animation.frames.x, animation.frames.y, animation.speed}));
  print_property(output, "attached", parent ? concat('#', console.world.number_of(*parent)) : "-");
  print_property(output, "inventory_form", player.get_inventory_formspec());
}

void items(Console& console, Words& words) {
  // TEXT is the whole rest of the line, blanks included, so no end() follows. It is sought in the
  // item's name, not in its description.
  const std::string_view text = words.rest();
  for (const auto& [name, item] : console.core.registered_items()) {
    if (!contains(name, text)) continue;
    console.output.line("item ", name, ' ', type_name(item->type), ' ', quote(item->description),
                        item->groups.empty() ? "" : " ", join(ratings(item->groups), " "));
  }
}

void look(Console& console, Words& words) {
  words.end();
  draw_surroundings(console.core, console.player(), console.output);
}

// `help` prints the verbs in this order. A verb whose argument is a registered name also gives the
// function that lists such names; `find` needs one that joins nodes and groups, as it accepts
// both.
constexpr Verb VERBS[] = {
    {"look", "", "a map of the ground around the player", look},
    {"me", "", "the player's position, health and looks", me},
    {"inv", "[PLACE]", "the slots that are not empty", inv},
    {"node", "POS", "a node, with its light, metadata and slots", node},
    {"find", "NODE [RADIUS]", "count the nodes of a name or group: nearby, and give the nearest", find,
     node_or_group_names},
    {"objects", "[RADIUS]", "the active entities, nearest first", objects},
    {"inspect", "#N", "an entity's properties and saved data", inspect},
    {"items", "[TEXT]", "the registered items whose names hold TEXT", items, item_names},
};

}  // namespace

Topic looking_verbs() { return {"Looking", VERBS}; }

}  // namespace loam
