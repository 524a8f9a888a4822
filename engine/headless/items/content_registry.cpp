/*
 * Stores definitions by name, numbers node kinds and keeps a packed copy of their traits by id.
 * id_of gives an id to a name at first sight, and describe fills in its definition and traits,
 * again whenever an item of that name comes or goes. Node sets turn names and groups into one flag
 * per id, and once finish_loading has run, a change to items, aliases or ids resolves them anew.
 */
#include "engine/headless/items/content_registry.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/api/item_name.h"
#include "engine/headless/items/dig_params.h"

namespace loam::headless {
namespace {

NodeTraits traits_of(const ItemDefinition& node) {
  // Only a nodebox whose box is not regular loses full_cube; a walkable node of another drawtype
  // counts as filling its cell.
  const bool shaped = node.drawtype == DrawType::nodebox && node.node_box.type != NodeBox::Type::regular;
  return {
      .walkable = node.walkable,
      .full_cube = node.walkable && !shaped,
      .transparent = node.paramtype == ParamType::light,
      .sunlight_propagates = node.sunlight_propagates,
      .floodable = node.floodable,
      .liquid = node.liquidtype != LiquidType::none,
      .light_source = static_cast<std::uint8_t>(std::clamp(node.light_source, 0, LIGHT_MAX)),
  };
}

template <class Entry>
int append(std::vector<Entry>& list, const Entry& entry) {
  list.push_back(entry);
  // The handle is the new length, so the first entry gets 1, and numbering starts at 1 again after
  // the list is cleared.
  return static_cast<int>(list.size());
}

}  // namespace

ContentRegistry::ContentRegistry() {
  static_assert(CONTENT_IGNORE == 0 && CONTENT_AIR == 1);
  // The order matters: an id is the count of kinds so far, so "ignore" gets 0 and "air" 1, as the
  // constants demand.
  id_of("ignore");
  id_of("air");
}

std::string_view ContentRegistry::resolve_alias(std::string_view name) const {
  // A registered item wins over an alias of its name. Only one step is followed, and the view may
  // point into the alias table, so it must not outlive a change to that alias.
  const std::string* target = lookup(aliases_, name);
  return target && !items_.contains(name) ? *target : name;
}

const ItemDefinition* ContentRegistry::find_item(std::string_view name) const {
  const auto* item = lookup(items_, name);
  if (!item) item = lookup(items_, resolve_alias(name));
  return item ? *item : nullptr;
}

const EntityDefinition* ContentRegistry::find_entity(std::string_view name) const {
  const auto* entity = lookup(entities_, name);
  return entity ? *entity : nullptr;
}

Node ContentRegistry::node(std::string_view name, int param2) {
  return node(Cell{.id = id_of(resolve_alias(name))}).with_param2(param2);
}

ContentId ContentRegistry::id_of(std::string_view name) {
  if (const ContentId* known = lookup(node_ids_, name)) return *known;
  // The count becomes the next id, so it must itself fit in ContentId before the cast.
  if (node_kind_count() > std::numeric_limits<ContentId>::max()) throw std::runtime_error("Too many kinds of node");

  const auto id = static_cast<ContentId>(node_kind_count());
  node_ids_.emplace(name, id);
  // describe writes by index, so both vectors need their new slot first; the sets are refreshed
  // last because they read the definition.
  node_definitions_.emplace_back();
  traits_.emplace_back();
  describe(id, name);
  refresh_node_sets();
  return id;
}

void ContentRegistry::describe(ContentId id, std::string_view name) {
  const auto* item = lookup(items_, name);
  if (item && (*item)->type == ItemType::node) {
    node_definitions_[id] = *item;
  } else {
    // A name without a node item still gets a definition, with little but its name, so that
    // definition(id) always has something to point at.
    auto stand_in = std::make_shared<ItemDefinition>(ItemDefinition{.name = std::string(name), .type = ItemType::node});
    node_definitions_[id] = stand_in.get();
    kept_.push_back(std::move(stand_in));
  }
  traits_[id] = traits_of(definition(id));
}

const NodeSet& ContentRegistry::node_set(const Names& names) {
  // The map never moves its entries and a refresh rewrites them in place, so callers may keep the
  // reference.
  const auto [entry, is_new] = node_sets_.try_emplace(names);
  if (is_new) resolve(names, entry->second);
  return entry->second;
}

void ContentRegistry::resolve(const Names& names, NodeSet& set) const {
  std::vector<std::uint8_t> members(node_kind_count());
  for (const std::string_view name : names) {
    if (is_group_name(name)) {
      // The flag is merged, not assigned: a node listed by its own name must stay a member when a
      // later group does not contain it.
      for (size_t id = 0; id < members.size(); ++id)
        members[id] |= node_definitions_[id]->groups.value(without_prefix(name)) != 0;
    } else if (const ContentId* id = lookup(node_ids_, resolve_alias(name))) {
      // A name without an id is passed over. Should it get one later, id_of refreshes the sets and
      // it joins then.
      members[*id] = true;
    }
  }
  set.assign(std::move(members));
}

void ContentRegistry::refresh_node_sets() {
  if (loading_) return;
  for (auto& [names, set] : node_sets_) resolve(names, set);
}

void ContentRegistry::finish_loading() {
  // Must come first, since refresh_node_sets returns at once while loading_ is set.
  loading_ = false;
  refresh_node_sets();
}

DigParams ContentRegistry::get_dig_params(const Groups& groups, const ToolCapabilities& tool) const {
  return dig_params(groups, tool);
}

void ContentRegistry::register_item(std::shared_ptr<const ItemDefinition> item) {
  const ItemDefinition*& slot = items_[item->name];
  if (slot != item.get()) kept_.push_back(item);
  slot = item.get();
  aliases_.erase(item->name);
  if (item->type == ItemType::node || node_ids_.contains(item->name)) describe(id_of(item->name), item->name);
  refresh_node_sets();
}

void ContentRegistry::unregister_item(std::string_view name) {
  erase_key(items_, name);
  if (const ContentId* id = lookup(node_ids_, name)) describe(*id, name);
  refresh_node_sets();
}

void ContentRegistry::register_alias(std::string_view name, std::string_view convert_to) {
  aliases_.insert_or_assign(std::string(name), std::string(convert_to));
  refresh_node_sets();
}

void ContentRegistry::register_entity(std::shared_ptr<const EntityDefinition> entity) {
  // The pointer is taken before the next line moves entity away.
  entities_[entity->name] = entity.get();
  kept_.push_back(std::move(entity));
}

std::optional<int> ContentRegistry::register_ore(const OreDefinition& ore) { return append(ores_, ore); }

std::optional<int> ContentRegistry::register_biome(const BiomeDefinition& biome) { return append(biomes_, biome); }

std::optional<int> ContentRegistry::register_decoration(const DecorationDefinition& decoration) {
  return append(decorations_, decoration);
}

}  // namespace loam::headless
