// The wearable items: four pieces in each of four materials.
#include "gorvane/armor.h"

namespace loam::gorvane {
namespace {

// One row of the table below. register_piece crosses it with a Piece to make one tool and its
// recipe.
struct Material {
  std::string_view name, description, ingredient;
  /// Percent, of a piece of weight 1.
  int protection;
  // Neither is scaled by a piece's weight, so steel boots and a steel chestplate both carry 400 as
  // armor_use.
  int heal, wear_per_hurt;
};
constexpr Material MATERIALS[] = {
    {"leather", "Leather", "mobs:leather", 4, 0, 1000},
    {"steel", "Steel", "default:steel_ingot", 10, 0, 400},
    {"gold", "Gold", "default:gold_ingot", 8, 5, 800},
    {"diamond", "Diamond", "default:diamond", 14, 2, 150},
};

struct Piece {
  std::string_view name, description, group;
  // Multiplies the material's protection: a steel chestplate gets 10 * 1.5 = 15, and a full steel
  // set 10 + 15 + 15 + 10 = 50.
  double weight;
  /// The rows of the recipe, parted by "/".
  std::string_view shape;
};
constexpr Piece PIECES[] = {
    {"helmet", "Helmet", "armor_head", 1, "###/#.#"},
    {"chestplate", "Chestplate", "armor_torso", 1.5, "#.#/###/###"},
    {"leggings", "Leggings", "armor_legs", 1.5, "###/#.#/#.#"},
    {"boots", "Boots", "armor_feet", 1, "#.#/#.#"},
};

// A "#" becomes the ingredient and any other character an empty cell. The boots' "#.#/#.#" gives
// two rows of ingredient, empty, ingredient.
std::vector<Names> recipe_of(const Piece& piece, const Material& material) {
  std::vector<Names> rows;
  for (const std::string& cells : split(piece.shape, "/")) {
    Names& row = rows.emplace_back();
    for (const char cell : cells) row.emplace_back(cell == '#' ? material.ingredient : "");
  }
  return rows;
}

void register_piece(Core& core, const Piece& piece, const Material& material) {
  // The piece comes before the material, as in "gorvane:helmet_steel". The same kind picks the
  // image, here "gorvane_inv_helmet_steel.png", so a renamed row needs a renamed texture too.
  const std::string kind = concat(piece.name, '_', material.name), name = "gorvane:" + kind;
  core.register_tool(name, {
                               .description = concat(material.description, ' ', piece.description),
                               .inventory_image = concat("gorvane_inv_", kind, ".png"),
                               .groups = {{piece.group, material.protection * piece.weight},
                                          {"armor_heal", material.heal},
                                          {"armor_use", material.wear_per_hurt}},
                           });
  core.register_craft(Shaped{name, recipe_of(piece, material)});
}

}  // namespace

void register_armor_items(Core& core) {
  for (const Material& material : MATERIALS)
    for (const Piece& piece : PIECES) register_piece(core, piece, material);
}

}  // namespace loam::gorvane
