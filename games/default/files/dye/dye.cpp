/*
 * Registers an item for each entry of `dyes`, with a recipe from flowers of its colour, then black
 * from coal and the mixtures of two dyes. The colour names tie it all together: they build the
 * item names, the images and the groups that the recipes ask for.
 */
#include "dye/dye.h"

namespace loam::dye {
namespace {

struct Mix {
  std::string_view first, second, result;
};
// Each pair stands here once, in either order, because the recipes are shapeless. The names must
// be those in `dyes`, as they are turned into item names unchecked.
constexpr Mix MIXES[] = {
    {"red", "blue", "violet"},         {"yellow", "red", "orange"},     {"yellow", "blue", "green"},
    {"yellow", "violet", "dark_grey"}, {"blue", "orange", "dark_grey"}, {"cyan", "yellow", "green"},
    {"cyan", "magenta", "blue"},       {"yellow", "magenta", "red"},    {"red", "green", "brown"},
    {"magenta", "blue", "violet"},     {"green", "blue", "cyan"},       {"pink", "violet", "magenta"},
    {"white", "black", "grey"},        {"grey", "black", "dark_grey"},  {"green", "black", "dark_green"},
    {"orange", "black", "brown"},      {"white", "red", "pink"},        {"white", "dark_grey", "grey"},
    {"white", "dark_green", "green"},
};

std::string item(std::string_view colour) { return concat("dye:", colour); }

}  // namespace

void load(Core& core) {
  for (const auto& [name, description] : dyes) {
    const std::string colour_group = concat("color_", name);
    core.register_craftitem(item(name), {
                                            .description = concat(description, " Dye"),
                                            .inventory_image = concat("dye_", name, ".png"),
                                            .groups = {{"dye", 1}, {colour_group, 1}},
                                        });
    // The ingredient must be in both groups, so a dye, which has the colour group but not the
    // flower group, cannot be multiplied by its own recipe.
    core.register_craft(Shapeless{.output = item(name) + " 4", .recipe = {"group:flower," + colour_group}});
  }
  core.register_craft(Shapeless{.output = "dye:black 4", .recipe = {"group:coal"}});
  // Two dyes go in and two come out, so mixing keeps their number.
  for (const auto& [first, second, result] : MIXES)
    core.register_craft(Shapeless{.output = item(result) + " 2", .recipe = {item(first), item(second)}});
}

}  // namespace loam::dye
