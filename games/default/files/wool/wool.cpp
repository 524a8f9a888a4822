/*
 * Registers one wool node for each row of a colour table, all with the same groups and sounds.
 */
#include "wool/wool.h"

#include "default/sounds.h"

namespace loam::wool {
namespace {

// The first of a pair goes into the node's name and its texture, the second into its description:
// "dark_grey" and "Dark Grey" give "wool:dark_grey", "wool_dark_grey.png" and "Dark Grey Wool".
constexpr std::pair<const char*, const char*> COLOURS[] = {
    {"white", "White"},   {"grey", "Grey"},       {"dark_grey", "Dark Grey"}, {"black", "Black"},
    {"violet", "Violet"}, {"blue", "Blue"},       {"cyan", "Cyan"},           {"dark_green", "Dark Green"},
    {"green", "Green"},   {"yellow", "Yellow"},   {"brown", "Brown"},         {"orange", "Orange"},
    {"red", "Red"},       {"magenta", "Magenta"}, {"pink", "Pink"},
};

}  // namespace

void load(Core& core) {
  for (const auto& [colour, label] : COLOURS)
    core.register_node(
        concat("wool:", colour),
        {
            .description = concat(label, " Wool"),
            .tiles = {concat("wool_", colour, ".png")},
            .is_ground_content = false,
            .groups = {{"snappy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 3}, {"wool", 1}, {"building", 1}},
            .sounds = base::node_sound_defaults(),
        });
}

}  // namespace loam::wool
