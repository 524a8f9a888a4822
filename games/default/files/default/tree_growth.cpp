// Saplings on lit soil grow into trees.
#include <algorithm>

#include "default/contents.h"

namespace loam::base {
namespace {

constexpr int MIN_LIGHT = 13;
/// Leaves any further from the trunk would decay.
constexpr int MAX_CROWN_RADIUS = 3;
constexpr int FRUIT_RARITY = 10;

const struct TreeShape {
  std::string_view sapling, trunk, leaves;
  int shortest_trunk, tallest_trunk;
  /// The radius of each layer of leaves, from the one that covers the trunk's top downward.
  std::vector<int> crown;
  /// Hangs in the lowest layer.
  std::string_view fruit;
} TREES[] = {
    {"default:sapling", "default:tree", "default:leaves", 4, 6, {1, 2, 2}, "default:apple"},
    {"default:junglesapling", "default:jungletree", "default:jungleleaves", 8, 12, {1, 2, 3, 2}},
    {"default:pine_sapling", "default:pine_tree", "default:pine_needles", 7, 9, {0, 1, 1, 2, 1, 2}},
    {"default:acacia_sapling", "default:acacia_tree", "default:acacia_leaves", 4, 6, {2, 3}},
};

void grow_into(Map& map, NodePos pos, std::string_view name) {
  if (map.get_node(pos).def->buildable_to) map.set_node(pos, name);
}

/// Whether the whole tree would lie in loaded blocks. It is smaller than a block, so its corners tell.
bool is_loaded_around(const Map& map, NodePos foot, int height) {
  for (const int x : {-MAX_CROWN_RADIUS, MAX_CROWN_RADIUS})
    for (const int y : {0, height})
      for (const int z : {-MAX_CROWN_RADIUS, MAX_CROWN_RADIUS})
        if (!map.get_node_or_nil(foot + NodePos{x, y, z})) return false;
  return true;
}

void grow_layer(Core& core, NodePos centre, int radius, std::string_view leaves, std::string_view fruit) {
  for (int z = -radius; z <= radius; ++z)
    for (int x = -radius; x <= radius; ++x) {
      const bool is_corner = radius > 0 && std::abs(x) == radius && std::abs(z) == radius;
      if (is_corner) continue;
      const bool bears_fruit = !fruit.empty() && core.random.one_in(FRUIT_RARITY);
      grow_into(core.map, centre + NodePos{x, 0, z}, bears_fruit ? fruit : leaves);
    }
}

void grow_tree(Core& core, NodePos foot, const TreeShape& tree) {
  const int height = core.random.between(tree.shortest_trunk, tree.tallest_trunk);
  if (!is_loaded_around(core.map, foot, height)) return;

  core.map.set_node(foot, tree.trunk);
  for (int y = 1; y < height; ++y) grow_into(core.map, foot.above(y), tree.trunk);
  const int layers = static_cast<int>(tree.crown.size());
  for (int layer = 0; layer < layers; ++layer)
    grow_layer(core, foot.above(height - layer), tree.crown[layer], tree.leaves, layer == layers - 1 ? tree.fruit : "");
}

void grow_sapling(Core& core, NodePos pos, Node sapling, ObjectCounts) {
  if (core.map.get_node(pos.below()).group("soil") == 0 || core.map.get_node_light(pos).value_or(0) < MIN_LIGHT) return;
  const auto* tree = std::ranges::find(TREES, sapling.name(), &TreeShape::sapling);
  if (tree != std::end(TREES)) grow_tree(core, pos, *tree);
}

}  // namespace

void register_tree_growth(Core& core) {
  core.register_abm({
      .label = "Saplings grow",
      .nodenames = {"group:sapling"},
      .interval = 10,
      .chance = 20,
      .action = hook(grow_sapling, core),
  });
}

}  // namespace loam::base
