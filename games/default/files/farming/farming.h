// Hoes, farmland, and crops that grow stage by stage on node timers. Other modules can register hoes and crops too.
#pragma once

#include "builtin/core.h"

namespace loam::creative {
class Creative;
}

namespace loam::farming {

/// On the definition of tillable ground, and of farmland.
struct Soil {
  /// What the farmland turns back into.
  std::string base;
  std::string dry, wet;
};

/// On the definition of a seed, and of each stage of a crop.
struct Growth {
  /// "" on the last stage.
  std::string next_plant;
  /// Only a seed has it.
  std::optional<Names> fertility;
  int minlight, maxlight;
};

/// On the definition of every hoe's item.
struct Hoe {
  int max_uses;
};

/// What a hoe makes of the ground at a position, protection aside: it tills only tillable ground under air.
enum class Tilling { tills, not_tillable, covered };
Tilling tilling_at(const Map& map, NodePos pos);

struct HoeDefinition {
  std::string description = "Hoe";
  std::string inventory_image = "unknown_item.png";
  /// At least 2.
  int max_uses = 30;
  Groups groups;
  /// A shaped recipe, or else the material of the usual one.
  NameLists recipe;
  std::string material;
};

struct PlantDefinition {
  /// Of the seed.
  std::string description = "Seed";
  std::string inventory_image = "unknown_item.png";
  /// The number of stages. Required.
  int steps = 0;
  /// A stage grows only in light within these, both included.
  int minlight = 1;
  int maxlight = 14;
  /// The seed sprouts on a node that is in one of these groups.
  Names fertility;
  /// Of the harvest.
  Groups groups = {{"flammable", 2}};
  /// Of the stages.
  std::optional<int> place_param2;
  ParamType2 paramtype2 = ParamType2::none;
};

struct PlantItems {
  std::string seed, harvest;
};

class Farming {
 public:
  Farming(Core& core, const creative::Creative& creative);

  /// The name may have any module's prefix.
  void register_hoe(std::string_view name, const HoeDefinition& hoe);
  /// "farming:wheat" makes "farming:seed_wheat", "farming:wheat" and the stages from "farming:wheat_1" on. Nothing,
  /// and nothing registered, without `steps`.
  std::optional<PlantItems> register_plant(std::string_view name, const PlantDefinition& plant);

  HandResult hoe_on_use(ItemStack stack, Object* user, const PointedThing& pointed, int uses) const;
  HandResult place_seed(ItemStack stack, Object* placer, const PointedThing& pointed, std::string_view seed) const;
  /// The `on_timer` of seeds and stages. Each step starts the next timer itself.
  bool grow_plant(NodePos pos, double elapsed) const;

  const std::string path;
  /// By short name, such as "wheat".
  StringMap<PlantDefinition> registered_plants;

 private:
  void register_soil();
  void register_hoes();
  void register_wheat();
  void register_stage(const PlantItems& items, int stage, const PlantDefinition& plant);
  void register_seed(const std::string& seed, const std::string& first_stage, const PlantDefinition& plant);

  /// Reports the violation, when either cell of the pointed face is protected.
  bool is_refused(const PointedThing& pointed, std::string_view name) const;
  bool may_grow(NodePos pos, const Growth& growth) const;
  void start_growth_timer(NodePos pos) const;
  void start_retry_timer(NodePos pos) const;

  Core& core_;
  const creative::Creative& creative_;
};

}  // namespace loam::farming
