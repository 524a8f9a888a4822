// The engine's registry of what the game consists of. Modules register through Core, which checks and completes a
// definition before it arrives here.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/api/entity.h"
#include "engine/api/item_definition.h"
#include "engine/api/mapgen.h"
#include "engine/api/node_actions.h"
#include "engine/api/recipe.h"

namespace loam {

/// Lookups, open to everyone.
class Content {
 public:
  virtual ~Content() = default;

  /// The name that an alias stands for, one level deep; any other name as it is.
  virtual std::string_view resolve_alias(std::string_view name) const = 0;
  /// Follows an alias. Null when the item is not registered.
  virtual const ItemDefinition* find_item(std::string_view name) const = 0;
  /// Follows an alias. A name that is no registered node gives a stand-in that keeps the name.
  virtual Node node(std::string_view name, int param2 = 0) = 0;
  /// The set lives for the run, and follows later registrations: ask while loading and keep the reference.
  virtual const NodeSet& node_set(const Names& names) = 0;

  /// How a node of these groups yields to a tool.
  virtual DigParams get_dig_params(const Groups& groups, const ToolCapabilities& tool) const = 0;
  virtual std::optional<HeatResult> get_cooking_result(const ItemStack& input) const = 0;
  virtual std::optional<HeatResult> get_fuel_result(const ItemStack& input) const = 0;
};

/// Raw registration, which only the built-in layer reaches. Definitions are shared, never copied.
class Registrar {
 public:
  virtual ~Registrar() = default;

  /// Called again with the same record after it has changed. Removes an alias of that name.
  virtual void register_item(std::shared_ptr<const ItemDefinition> item) = 0;
  virtual void unregister_item(std::string_view name) = 0;
  virtual void register_alias(std::string_view name, std::string_view convert_to) = 0;
  /// Of two recipes that match, the one that names its items wins over one with groups, and else the later one.
  virtual void register_craft(Recipe recipe) = 0;

  virtual void register_entity(std::shared_ptr<const EntityDefinition> entity) = 0;
  virtual void register_abm(std::shared_ptr<const AbmDefinition> abm) = 0;
  virtual void register_lbm(std::shared_ptr<const LbmDefinition> lbm) = 0;

  /// Each gives the new entry's number, or nothing when the engine turns it down.
  virtual std::optional<int> register_ore(const OreDefinition& ore) = 0;
  virtual std::optional<int> register_biome(const BiomeDefinition& biome) = 0;
  virtual std::optional<int> register_decoration(const DecorationDefinition& decoration) = 0;
  virtual void clear_registered_ores() = 0;
  virtual void clear_registered_biomes() = 0;
  virtual void clear_registered_decorations() = 0;
};

}  // namespace loam
