/*
 * Works out what a node leaves behind, in two stages. get_node_drops reads the definition's drop,
 * be it a string, a table or neither, and gives item strings. to_node_drops makes stacks of them
 * and hands these to the node's preserve_metadata hook, if it has one.
 */
#include "builtin/game/node_drops.h"

#include <algorithm>

#include "builtin/game/facing.h"
#include "builtin/game/item_looks.h"

namespace loam {
namespace {

bool allows_tool(const DropEntry& entry, std::optional<std::string_view> toolname) {
  if (!entry.tools) return true;
  // After '~' a part of the name is enough: "~pick" admits "default:pick_wood". Without a tool
  // name, an entry that lists tools is refused.
  return toolname && std::ranges::any_of(*entry.tools, [&](std::string_view listed) {
           return listed.starts_with('~') ? contains(*toolname, listed.substr(1)) : listed == *toolname;
         });
}

}  // namespace

Names get_node_drops(Core& core, Node node, std::optional<std::string_view> toolname) {
  const auto palette_index = strip_param2_color(node.param2, node.def->paramtype2);
  const auto in_node_color = [&](const std::string& item) {
    return palette_index ? itemstring_with_palette(core.stack(item), *palette_index) : item;
  };

  // A plain string is given as it stands, without the node's colour; an empty one means no drops.
  if (const auto* item = std::get_if<std::string>(&node.def->drop)) return item->empty() ? Names() : Names{*item};
  const auto* table = std::get_if<DropTable>(&node.def->drop);
  if (!table) return {in_node_color(node.name())};

  Names drops;
  int passed = 0;
  for (const DropEntry& entry : table->items) {
    const bool drawn = entry.rarity < 1 || core.random.one_in(to_int(entry.rarity));
    if (!drawn || !allows_tool(entry, toolname)) continue;
    for (const std::string& item : entry.items) drops.push_back(entry.inherit_color ? in_node_color(item) : item);
    // Counts entries that passed, not the items in them. The count is at least 1 here, so a limit
    // of 0 never ends the loop.
    if (++passed == table->max_items) break;
  }
  return drops;
}

std::vector<NodeDrop> to_node_drops(Core& core, const Names& item_strings, NodePos pos, Node node) {
  std::vector<ItemStack> stacks;
  stacks.reserve(item_strings.size());
  for (const std::string& item : item_strings) stacks.push_back(core.stack(item));
  const auto& preserve_metadata = node.def->preserve_metadata;
  // The metadata is read from the map, so this has to happen while the node still stands.
  if (preserve_metadata) preserve_metadata(pos, node, core.map.get_meta(pos).to_table().fields, stacks);

  std::vector<NodeDrop> drops;
  drops.reserve(stacks.size());
  for (ItemStack& stack : stacks) drops.push_back({std::move(stack), preserve_metadata != nullptr});
  return drops;
}

}  // namespace loam
