// The registration interface: every item, entity, node action, recipe and alias reaches the engine through here.
#pragma once

#include <functional>
#include <memory>

#include "builtin/environment.h"
#include "builtin/game/item_actions.h"
#include "engine/api/content.h"

namespace loam {

/// Definitions by name. Walking it gives (name, definition) in the order of the names.
class ItemTable {
 public:
  explicit ItemTable(const StringMap<std::string>& aliases) : aliases_(aliases) {}

  /// Follows an alias, one level deep. Null when there is no such item.
  const ItemDefinition* find(std::string_view name) const;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  size_t size() const { return items_.size(); }

 private:
  friend class Registry;
  const StringMap<std::string>& aliases_;
  StringMap<const ItemDefinition*> items_;
};

/// A name must begin with the loading module's name and ":", unless it begins with ":". Every refusal is a LoadError.
class Registry {
 public:
  Registry(Environment& environment, Registrar& registrar, const ItemActions& actions);
  ~Registry();

  void register_node(std::string_view name, ItemDefinition&& definition);
  void register_craftitem(std::string_view name, ItemDefinition&& definition);
  void register_tool(std::string_view name, ItemDefinition&& definition);
  /// Of the type that the definition gives.
  void register_item(std::string_view name, ItemDefinition&& definition);
  void unregister_item(std::string_view name);

  /// The one way to change a registered item. `redefine` may change anything but the name and the type.
  void override_item(std::string_view name, const std::function<void(ItemDefinition&)>& redefine);
  void add_group(std::string_view name, const Groups& adding);

  /// Leaves an item of that name alone, with a warning; the forced form removes the item.
  void register_alias(std::string_view name, std::string_view convert_to);
  void register_alias_force(std::string_view name, std::string_view convert_to);

  void register_craft(Shaped recipe);
  void register_craft(Shapeless recipe);
  void register_craft(Cooking recipe);
  void register_craft(Fuel recipe);

  void register_entity(std::string_view name, EntityDefinition prototype);
  void register_abm(AbmDefinition abm);
  void register_lbm(LbmDefinition lbm);

  std::optional<int> register_ore(const OreDefinition& ore);
  std::optional<int> register_biome(const BiomeDefinition& biome);
  std::optional<int> register_decoration(const DecorationDefinition& decoration);
  void clear_registered_ores();
  void clear_registered_biomes();
  void clear_registered_decorations();

  const ItemTable& registered_items() const { return items_; }
  const ItemTable& registered_nodes() const { return nodes_; }
  const ItemTable& registered_craftitems() const { return craftitems_; }
  const ItemTable& registered_tools() const { return tools_; }
  const auto& registered_aliases() const { return aliases_; }
  const auto& registered_entities() const { return entities_; }
  const auto& registered_abms() const { return abms_; }
  const auto& registered_lbms() const { return lbms_; }
  /// By name; one without a name by the number that the engine gave it.
  const auto& registered_ores() const { return ores_; }
  const auto& registered_biomes() const { return biomes_; }
  const auto& registered_decorations() const { return decorations_; }

  /// 0 for an item that is not registered.
  int get_item_group(std::string_view name, std::string_view group) const;

  /// What an item of each type has unless its definition says otherwise.
  const ItemDefinition nodedef_default, craftitemdef_default, tooldef_default, noneitemdef_default;

 protected:
  /// Takes the translator of descriptions, and registers the items that exist in every world.
  void start_registry(std::function<std::string(std::string_view)> translate);

 private:
  std::string checked_name(std::string_view name) const;
  void complete(ItemDefinition& item) const;
  void register_legacy_recipes(const ItemDefinition& item);
  void forget_item(const std::string& name);
  void store_alias(std::string_view name, std::string_view convert_to);
  void register_builtin_items();

  Environment& environment_;
  Registrar& registrar_;
  const ItemActions& actions_;
  std::function<std::string(std::string_view)> Sl;

  StringMap<std::string> aliases_;
  StringMap<std::shared_ptr<ItemDefinition>> definitions_;
  ItemTable items_{aliases_}, nodes_{aliases_}, craftitems_{aliases_}, tools_{aliases_};
  StringMap<std::shared_ptr<const EntityDefinition>> entities_;
  std::vector<std::shared_ptr<const AbmDefinition>> abms_;
  std::vector<std::shared_ptr<const LbmDefinition>> lbms_;
  StringMap<OreDefinition> ores_;
  StringMap<BiomeDefinition> biomes_;
  StringMap<DecorationDefinition> decorations_;
};

}  // namespace loam
