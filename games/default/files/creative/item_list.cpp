// Each player's creative inventory: the items that match the search, in a supply that never runs out.
#include "builtin/utf8lib/utf8data.h"
#include "creative/creative.h"

namespace loam::creative {
namespace {

// page_form writes the same "creative_" prefix into its list location, so the two must change
// together.
std::string inventory_name(std::string_view player_name) { return concat("creative_", player_name); }

// These two overloads let one loop in listed_items walk both a set of names and a registry.
const std::string& name_in(const std::string& entry) { return entry; }
const std::string& name_in(const std::pair<const std::string, const ItemDefinition*>& entry) { return entry.first; }

// Only the group value 1 hides an item. Names that are not registered arrive here as null and are
// left out.
bool is_listed(const ItemDefinition* item) {
  return item && item->groups.value("not_in_creative_inventory") != 1 && !item->description.empty();
}

/// The bytes of `text` beyond the filter, so that less is a closer match. Lowering may lengthen a text, so the
/// difference can fall below 0.
std::optional<long> match(std::string_view text, std::string_view filter) {
  // Without a filter everything is equally close, so the list is ordered by name alone.
  if (filter.empty()) return 0;
  // Only the text is lowered here; the filter must already be in lower case, as receive_fields
  // stores it.
  if (!contains(utf8::lower(text), filter)) return {};
  return std::ssize(text) - std::ssize(filter);
}

// The map sorts by distance, then name. For "dirt", the description "Dirt" gives 4 - 4 = 0 and the
// key "00default:dirt"; "Dirt with Grass" gives 15 - 4 = 11 and a key starting with "11". The
// padding puts 9 before 11 in text order, and the name keeps equally close items apart. An item's
// name is tried only if its description does not match.
Names search(const ItemTable& registry, const Names& names, std::string_view filter) {
  StringMap<std::string_view> by_sort_key;
  for (const std::string& name : names) {
    const ItemDefinition* item = registry.find(name);
    if (!item) continue;
    auto distance = match(item->description, filter);
    if (!distance) distance = match(name, filter);
    if (distance) by_sort_key.emplace(concat(*distance >= 0 && *distance < 10 ? "0" : "", *distance, name), name);
  }
  Names found;
  for (const auto& [key, name] : by_sort_key) found.emplace_back(name);
  return found;
}

}  // namespace

CreativePlayerState& Creative::init_creative_inventory(const Player& player) { return start_afresh(player.name()); }

CreativePlayerState& Creative::start_afresh(std::string_view player_name) {
  const std::string owner(player_name);
  const auto refuse = [](const InvRef&, const auto&, Player&) { return 0; };
  // The right is checked at each take, so a revoked privilege counts even while the form is still
  // open.
  const auto allow_take = [this](const InvRef&, const InventoryTransfer&, Player& player) {
    return is_enabled_for(player.name()) ? TAKE_WITHOUT_REMOVING : 0;
  };
  const auto log_take = [this, owner](const InvRef&, const InventoryTransfer& taken, Player&) {
    if (!taken.stack.empty())
      core_.log(LogLevel::action, owner, " takes ", taken.stack.name(), " from creative inventory");
  };
  core_.create_detached_inventory(
      inventory_name(owner), {.allow_move = refuse, .allow_put = refuse, .allow_take = allow_take, .on_take = log_take},
      owner);
  // The blank state has no `old_content`, which forces the next update to fill the new inventory.
  return states_[owner] = {};
}

CreativePlayerState& Creative::state_of(std::string_view player_name) {
  CreativePlayerState* state = lookup(states_, player_name);
  return state ? *state : start_afresh(player_name);
}

// Entries are never refreshed, so a source must be complete before its first use. The returned
// reference stays valid as the cache grows, since a std::map does not move its elements.
const Names& Creative::listed_items(ItemSource items) {
  if (const Names* cached = lookup(item_caches_, items)) return *cached;
  Names& listed = item_caches_[items];
  const auto collect = [&](const auto* table) {
    for (const auto& entry : *table)
      if (is_listed(core_.registered_items().find(name_in(entry)))) listed.push_back(name_in(entry));
  };
  std::visit(collect, items);
  return listed;
}

void Creative::update_creative_inventory(std::string_view player_name, ItemSource items) {
  // For a player without a state this also creates the detached inventory, which has to exist
  // before it is filled below.
  CreativePlayerState& state = state_of(player_name);
  // Turning a page changes neither filter nor source, so it ends here without a new search.
  if (state.filter == state.old_filter && state.old_content == items) return;
  state.old_filter = state.filter;
  state.old_content = items;

  const Names found = search(core_.registered_items(), listed_items(items), state.filter);
  const InvRef inventory = core_.inventories.detached(inventory_name(player_name));
  state.size = static_cast<int>(found.size());
  inventory.set_size("main", state.size);
  for (int slot = 0; slot < state.size; ++slot) inventory.set_stack("main", slot, core_.stack(found[slot]));
}

}  // namespace loam::creative
