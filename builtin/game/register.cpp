/*
 * Checks, completes and records what modules register, then passes it to the engine through the
 * registrar. The typed forms set the item type and end in register_item, which stores the
 * definition and files it by type. definitions_ owns the items while the four tables hold plain
 * pointers to them, so both must change together. Aliases are consulted only where a table has no
 * item of the name. start_registry has to run before items with descriptions are registered,
 * because it sets the translator that complete() calls.
 */
#include "builtin/game/register.h"

#include <algorithm>

#include "builtin/game/definition_defaults.h"

namespace loam {
namespace {

/// Words that the oldest item strings began with.
constexpr std::string_view FORBIDDEN_NAMES[] = {
    "MaterialItem", "MaterialItem2", "MaterialItem3", "NodeItem", "node",
    "CraftItem",    "craft",         "MBOItem",       "ToolItem", "tool",
};

// Compares whole names. A module prefix contains a colon and cannot match, so this catches names
// given with a leading ":"; ":node" arrives here as "node" and is refused.
void refuse_forbidden(std::string_view kind, std::string_view name) {
  if (std::ranges::count(FORBIDDEN_NAMES, name))
    throw LoadError("Unable to register ", kind, ": Name is forbidden: ", name);
}

// Used when a node names no selection box. A nodebox is selected by its own shape, a fence by a
// post a quarter of a node wide and one node high.
NodeBox default_selection_box(const ItemDefinition& node) {
  if (node.drawtype == DrawType::nodebox) return node.node_box;
  if (node.drawtype == DrawType::fencelike) return fixed_box({-1. / 8, -0.5, -1. / 8, 1. / 8, 0.5, 1. / 8});
  return {};
}

// The older image field counts only where inventory_image is empty.
void take_legacy_image(ItemDefinition& item) {
  if (item.inventory_image.empty()) item.inventory_image = item.image;
}

// Called before the definition is stored, so a refused one leaves no trace in the lists.
template <class Action>
void require_action(const Action& definition) {
  if (!definition.action) throw LoadError("Required field 'action' of type function");
}

// Keeps a copy of what the engine accepted. No number means that it was refused, and the table
// stays as it was. An unnamed definition numbered 7 is filed under "7".
template <class Definition>
std::optional<int> mirror(StringMap<Definition>& table, const Definition& definition, std::optional<int> number) {
  if (number) table.insert_or_assign(definition.name.empty() ? concat(*number) : definition.name, definition);
  return number;
}

}  // namespace

// The alias target is looked up in this same table and not followed further. With a -> b and b ->
// c, finding a gives null unless b itself is an item here; an alias to a craft item likewise gives
// null from the node table.
const ItemDefinition* ItemTable::find(std::string_view name) const {
  const auto* item = lookup(items_, name);
  if (const std::string* target = item ? nullptr : lookup(aliases_, name)) item = lookup(items_, *target);
  return item ? *item : nullptr;
}

// The defaults are declared before actions_ and so are built first; they must take the parameter,
// as the member is not yet bound.
Registry::Registry(Environment& environment, Registrar& registrar, const ItemActions& actions)
    : nodedef_default(default_definition(ItemType::node, actions)),
      craftitemdef_default(default_definition(ItemType::craft, actions)),
      tooldef_default(default_definition(ItemType::tool, actions)),
      noneitemdef_default(default_definition(ItemType::none, actions)),
      environment_(environment),
      registrar_(registrar),
      actions_(actions) {}

Registry::~Registry() = default;

void Registry::start_registry(std::function<std::string(std::string_view)> translate) {
  // Must come before the built-in items, since complete() calls it for each description that is
  // not empty.
  Sl = std::move(translate);
  // Goes to store_alias directly, because register_alias refuses these very names.
  for (const std::string_view name : FORBIDDEN_NAMES) store_alias(name, "");
  register_builtin_items();
}

// Gives the name to store, or throws. A leading ":" is dropped and skips the checks. For a module
// "lamps", "lamps:red" comes back unchanged, while "other:red" is refused and ":other:red" becomes
// "other:red".
std::string Registry::checked_name(std::string_view name) const {
  if (name.starts_with(':')) return std::string(name.substr(1));

  const std::string prefix = concat(environment_.origin(), ':');
  const std::string complaint = concat("Name ", name, " does not follow naming conventions: ");
  // With no current module the prefix does not help: only the ":" form is accepted.
  if (!environment_.get_current_modname() || !name.starts_with(prefix))
    throw LoadError(complaint, '"', prefix, "\" or \":\" prefix required");
  if (!std::ranges::all_of(name.substr(prefix.size()), is_word_character))
    throw LoadError(complaint, "contains unallowed characters");
  return std::string(name);
}

void Registry::register_node(std::string_view name, ItemDefinition&& definition) {
  definition.type = ItemType::node;
  register_item(name, std::move(definition));
}

void Registry::register_craftitem(std::string_view name, ItemDefinition&& definition) {
  definition.type = ItemType::craft;
  take_legacy_image(definition);
  register_item(name, std::move(definition));
}

void Registry::register_tool(std::string_view name, ItemDefinition&& definition) {
  definition.type = ItemType::tool;
  // Overrides whatever stack size the definition gave.
  definition.stack_max = 1;
  take_legacy_image(definition);
  // The flat fields of older tools count only when no tool_capabilities are given. A missing punch
  // interval keeps the default of ToolCapabilities.
  if (const auto& flat = definition.flat_tool_fields; flat && !definition.tool_capabilities) {
    ToolCapabilities& tool = definition.tool_capabilities.emplace();
    tool.full_punch_interval = flat->full_punch_interval.value_or(tool.full_punch_interval);
    tool.flat = flat;
  }
  register_item(name, std::move(definition));
}

// The name checks come first, so a refused name leaves the tables unchanged. Registering an
// existing name replaces the item.
void Registry::register_item(std::string_view name, ItemDefinition&& definition) {
  definition.name = checked_name(name);
  refuse_forbidden("item", definition.name);
  complete(definition);
  // Needs the checked name, and has to run before the definition is moved from below.
  register_legacy_recipes(definition);

  const auto item = std::make_shared<ItemDefinition>(std::move(definition));
  // The old item may have had another type. If a craft item returns as a node, its pointer would
  // otherwise stay in the craft item table after its owner is replaced.
  forget_item(item->name);
  definitions_[item->name] = item;
  items_.items_[item->name] = item.get();
  if (item->type == ItemType::node) nodes_.items_[item->name] = item.get();
  if (item->type == ItemType::craft) craftitems_.items_[item->name] = item.get();
  if (item->type == ItemType::tool) tools_.items_[item->name] = item.get();
  // The name now stands for an item, so an alias under it is dropped.
  aliases_.erase(item->name);
  registrar_.register_item(item);
}

// Works on the definition before it is stored, with name and type already set. override_item does
// not call it, so clamping, default hooks and translation happen at registration only.
void Registry::complete(ItemDefinition& item) const {
  if (item.type == ItemType::node) {
    if (!item.selection_box) item.selection_box = default_selection_box(item);
    if (item.light_source > LIGHT_MAX) {
      item.light_source = LIGHT_MAX;
      environment_.log(LogLevel::warning,
                       "Node 'light_source' value exceeds maximum, limiting to maximum: ", item.name);
    }
    // A flowing liquid gets this paramtype2 whatever its definition says.
    if (item.liquidtype == LiquidType::flowing) item.paramtype2 = ParamType2::flowingliquid;
  }
  for (const auto* defaults : {&nodedef_default, &craftitemdef_default, &tooldef_default, &noneitemdef_default})
    if (defaults->type == item.type) fill_in_hooks(item, *defaults);

  if (!item.description.empty()) item.description = Sl(item.description);
  item.mod_origin = environment_.origin();
  item.registered = true;
}

// Turns the cooking and fuel fields of an item into separate recipes with the item as input.
void Registry::register_legacy_recipes(const ItemDefinition& item) {
  if (!item.cookresult_itemstring.empty()) {
    Cooking cooking{.output = item.cookresult_itemstring, .recipe = item.name};
    cooking.cooktime = item.furnace_cooktime.value_or(cooking.cooktime);
    register_craft(cooking);
  }
  // An unset optional compares less than any number, so it makes no fuel, while a burn time of 0
  // does.
  if (item.furnace_burntime >= 0) register_craft(Fuel{.recipe = item.name, .burntime = *item.furnace_burntime});
}

// Clears the plain pointers before releasing their owner. The name must not be a reference into
// the stored definition, which the last line may destroy.
void Registry::forget_item(const std::string& name) {
  for (ItemTable* table : {&items_, &nodes_, &craftitems_, &tools_}) table->items_.erase(name);
  definitions_.erase(name);
}

void Registry::unregister_item(std::string_view name) {
  if (!items_.find(name)) {
    environment_.log(LogLevel::warning, "Not unregistering item ", name, " because it doesn't exist.");
    return;
  }
  // Only what stands under this very name goes; the target of an alias stays.
  const std::string own_name(name);
  // The copy outlives the definition, into which the caller's view may point.
  forget_item(own_name);
  registrar_.unregister_item(own_name);
}

// Edits the shared definition in place, so pointers in the tables stay valid, then registers it
// with the engine again. The name may be an alias; the item behind it is changed.
void Registry::override_item(std::string_view name, const std::function<void(ItemDefinition&)>& redefine) {
  const ItemDefinition* found = items_.find(name);
  if (!found) throw LoadError("Attempt to override non-existent item ", name);

  const std::shared_ptr<ItemDefinition> item = definitions_.at(found->name);
  // Copied because redefine writes to the same object.
  const std::string own_name = item->name;
  const ItemType own_type = item->type;
  redefine(*item);
  // Name and type are put back before either check throws, so the definition still matches the
  // tables it is filed in.
  const std::string new_name = std::exchange(item->name, own_name);
  const ItemType new_type = std::exchange(item->type, own_type);
  if (new_name != own_name) throw LoadError("Attempt to redefine name of ", name, " to ", new_name);
  if (new_type != own_type) throw LoadError("Attempt to redefine type of ", name, " to ", type_name(new_type));
  registrar_.register_item(item);
}

// Throws for an unknown item, as override_item does.
void Registry::add_group(std::string_view name, const Groups& adding) {
  override_item(name, [&](ItemDefinition& item) { item.groups = item.groups.with(adding); });
}

int Registry::get_item_group(std::string_view name, std::string_view group) const {
  const ItemDefinition* item = items_.find(name);
  return item ? item->groups.rating(group) : 0;
}

void Registry::register_alias(std::string_view name, std::string_view convert_to) {
  refuse_forbidden("alias", name);
  // find follows aliases, so a name that already leads to a registered item is kept too. An alias
  // whose target is not registered is replaced.
  if (items_.find(name))
    environment_.log(LogLevel::warning, "Not registering alias, item with same name is already defined: ", name, " -> ",
                     convert_to);
  else
    store_alias(name, convert_to);
}

void Registry::register_alias_force(std::string_view name, std::string_view convert_to) {
  refuse_forbidden("alias", name);
  if (items_.find(name)) {
    // The item has to go first: find prefers an item to an alias, so the new alias would stay
    // hidden behind it.
    unregister_item(name);
    environment_.log(LogLevel::info, "Removed item ", name, " while attempting to force add an alias");
  }
  store_alias(name, convert_to);
}

// Replaces an earlier alias of the name and tells the engine. The checks are left to the callers.
void Registry::store_alias(std::string_view name, std::string_view convert_to) {
  aliases_.insert_or_assign(std::string(name), std::string(convert_to));
  registrar_.register_alias(name, convert_to);
}

// Recipes go straight to the engine; the registry keeps no list of them.
void Registry::register_craft(Shaped recipe) { registrar_.register_craft(std::move(recipe)); }
void Registry::register_craft(Shapeless recipe) { registrar_.register_craft(std::move(recipe)); }
void Registry::register_craft(Cooking recipe) { registrar_.register_craft(std::move(recipe)); }
void Registry::register_craft(Fuel recipe) { registrar_.register_craft(std::move(recipe)); }

// A second entity of the same name takes the place of the first in entities_.
void Registry::register_entity(std::string_view name, EntityDefinition prototype) {
  prototype.name = checked_name(name);
  prototype.mod_origin = environment_.origin();
  const auto entity = std::make_shared<const EntityDefinition>(std::move(prototype));
  entities_[entity->name] = entity;
  registrar_.register_entity(entity);
}

void Registry::register_abm(AbmDefinition abm) {
  require_action(abm);
  abm.mod_origin = environment_.origin();
  // The list and the engine share one constant definition, and the list keeps the order of
  // registration.
  registrar_.register_abm(abms_.emplace_back(std::make_shared<const AbmDefinition>(std::move(abm))));
}

void Registry::register_lbm(LbmDefinition lbm) {
  // Called for its check alone. The stored name stays as given, including a leading ":".
  checked_name(lbm.name);
  require_action(lbm);
  lbm.mod_origin = environment_.origin();
  registrar_.register_lbm(lbms_.emplace_back(std::make_shared<const LbmDefinition>(std::move(lbm))));
}

// The engine is asked first, since its number decides whether and under which key the copy is
// kept.
std::optional<int> Registry::register_ore(const OreDefinition& ore) {
  return mirror(ores_, ore, registrar_.register_ore(ore));
}

std::optional<int> Registry::register_biome(const BiomeDefinition& biome) {
  return mirror(biomes_, biome, registrar_.register_biome(biome));
}

std::optional<int> Registry::register_decoration(const DecorationDefinition& decoration) {
  return mirror(decorations_, decoration, registrar_.register_decoration(decoration));
}

// Empties the copy and the engine's list together so that they agree; the two functions below do
// the same.
void Registry::clear_registered_ores() {
  ores_.clear();
  registrar_.clear_registered_ores();
}

void Registry::clear_registered_biomes() {
  biomes_.clear();
  registrar_.clear_registered_biomes();
}

void Registry::clear_registered_decorations() {
  decorations_.clear();
  registrar_.clear_registered_decorations();
}

}  // namespace loam
