/*
 * Gathers the names that the core knows into lists and looks single names up among them. The
 * public functions pick a registry and leave the work to two helpers: one copies the names out,
 * the other finds a definition. The full list of names is built in a lookup only once it has
 * failed, for the error to draw its suggestion from.
 */
#include "server/names.h"

#include "server/words.h"

namespace loam {
namespace {

Names names_in(const ItemTable& table) {
  Names names;
  for (const auto& [name, definition] : table)
    if (!name.empty()) names.push_back(name);
  return names;
}

const ItemDefinition& find_in(const ItemTable& table, std::string_view name, std::string_view expected) {
  const ItemDefinition* found = table.find(name);
  if (!found) throw unexpected(name, expected, names_in(table));
  return *found;
}

}  // namespace

Names item_names(const Core& core) { return names_in(core.registered_items()); }

Names node_names(const Core& core) { return names_in(core.registered_nodes()); }

Names node_group_names(const Core& core) {
  StringSet groups;
  // A group with the value 0 counts as not being in it, and the set drops the repeats that many
  // nodes share.
  for (const auto& [name, definition] : core.registered_nodes())
    for (const auto& [group, value] : definition->groups)
      if (value != 0) groups.insert(concat("group:", group));
  return {groups.begin(), groups.end()};
}

Names player_names(const Core& core) {
  Names names;
  for (const Player* player : core.players.get_connected_players()) names.push_back(player->name());
  return names;
}

const ItemDefinition& item_named(const Core& core, std::string_view name) {
  return find_in(core.registered_items(), name, "ITEM (an item's name)");
}

const ItemDefinition& node_named(const Core& core, std::string_view name) {
  return find_in(core.registered_nodes(), name, "NODE (a node's name)");
}

std::string title_of(const ItemDefinition& item) {
  // The cut comes at a line break or an escape character, whichever is first, so "Stone\nHard"
  // gives "Stone".
  const std::string title(trim(item.description.substr(0, item.description.find_first_of("\n\x1b"))));
  return title.empty() ? item.name : title;
}

std::string title_of(const ItemStack& stack) {
  if (stack.empty()) return "the hand";
  // A stack can name an item that has no definition; its bare name is then shown.
  const ItemDefinition* item = stack.definition();
  return item ? title_of(*item) : stack.name();
}

}  // namespace loam
