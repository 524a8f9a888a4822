// Everything that the rules have registered, and the numbering of node kinds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/api/content.h"
#include "engine/headless/items/recipe_book.h"
#include "engine/headless/map/block_pos.h"

namespace loam::headless {

/// What light, physics and liquids ask of every node they meet, packed for speed.
struct NodeTraits {
  bool walkable = true;
  /// Walkable, and the whole cell.
  bool full_cube = true;
  /// Light enters it.
  bool transparent = false;
  bool sunlight_propagates = false;
  bool floodable = false;
  bool liquid = false;
  std::uint8_t light_source = 0;
};

class ContentRegistry final : public Content, public Registrar {
 public:
  ContentRegistry();

  std::string_view resolve_alias(std::string_view name) const override;
  const ItemDefinition* find_item(std::string_view name) const override;
  Node node(std::string_view name, int param2 = 0) override;
  const NodeSet& node_set(const Names& names) override;
  DigParams get_dig_params(const Groups& groups, const ToolCapabilities& tool) const override;
  std::optional<HeatResult> get_cooking_result(const ItemStack& input) const override { return recipes_.cook(input); }
  std::optional<HeatResult> get_fuel_result(const ItemStack& input) const override { return recipes_.burn(input); }

  void register_item(std::shared_ptr<const ItemDefinition> item) override;
  void unregister_item(std::string_view name) override;
  void register_alias(std::string_view name, std::string_view convert_to) override;
  void register_craft(Recipe recipe) override { recipes_.add(std::move(recipe)); }
  void register_entity(std::shared_ptr<const EntityDefinition> entity) override;
  void register_abm(std::shared_ptr<const AbmDefinition> abm) override { abms_.push_back(std::move(abm)); }
  void register_lbm(std::shared_ptr<const LbmDefinition> lbm) override { lbms_.push_back(std::move(lbm)); }
  std::optional<int> register_ore(const OreDefinition& ore) override;
  std::optional<int> register_biome(const BiomeDefinition& biome) override;
  std::optional<int> register_decoration(const DecorationDefinition& decoration) override;
  void clear_registered_ores() override { ores_.clear(); }
  void clear_registered_biomes() override { biomes_.clear(); }
  void clear_registered_decorations() override { decorations_.clear(); }

  /// Resolves the node sets, and keeps them current from now on.
  void finish_loading();

  /// An id keeps its name for the whole run. Ids count from 0 without gaps; a new name can add one at any time.
  size_t node_kind_count() const { return node_definitions_.size(); }
  const ItemDefinition& definition(ContentId id) const { return *node_definitions_[id]; }
  const NodeTraits& traits(ContentId id) const { return traits_[id]; }
  Node node(Cell cell) const { return {node_definitions_[cell.id], cell.id, cell.param1, cell.param2}; }

  const EntityDefinition* find_entity(std::string_view name) const;
  const RecipeBook& recipe_book() const { return recipes_; }
  const auto& abms() const { return abms_; }
  const auto& lbms() const { return lbms_; }
  const auto& ores() const { return ores_; }
  const auto& biomes() const { return biomes_; }
  const auto& decorations() const { return decorations_; }

 private:
  struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  template <class Value>
  using ByName = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

  ContentId id_of(std::string_view name);
  void describe(ContentId id, std::string_view name);
  void resolve(const Names& names, NodeSet& set) const;
  void refresh_node_sets();

  ByName<const ItemDefinition*> items_;
  ByName<std::string> aliases_;
  ByName<const EntityDefinition*> entities_;
  /// Every definition ever handed in, so that a Node or an entity never points at a freed one.
  std::vector<std::shared_ptr<const void>> kept_;

  ByName<ContentId> node_ids_;
  std::vector<const ItemDefinition*> node_definitions_;
  std::vector<NodeTraits> traits_;
  std::map<Names, NodeSet> node_sets_;
  bool loading_ = true;

  RecipeBook recipes_{*this};
  std::vector<std::shared_ptr<const AbmDefinition>> abms_;
  std::vector<std::shared_ptr<const LbmDefinition>> lbms_;
  std::vector<OreDefinition> ores_;
  std::vector<BiomeDefinition> biomes_;
  std::vector<DecorationDefinition> decorations_;
};

}  // namespace loam::headless
