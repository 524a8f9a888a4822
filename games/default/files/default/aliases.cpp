// Old item names, which stored worlds and commands may still use.
#include "default/contents.h"
#include "default/item_names.h"

namespace loam::base {
namespace {

/// Items that once had no module prefix.
constexpr std::string_view BARE_NAMES[] = {
    "stone",
    "stone_with_coal",
    "stone_with_iron",
    "dirt_with_grass",
    "dirt_with_grass_footsteps",
    "dirt",
    "sand",
    "gravel",
    "sandstone",
    "clay",
    "brick",
    "tree",
    "jungletree",
    "junglegrass",
    "leaves",
    "cactus",
    "papyrus",
    "bookshelf",
    "glass",
    "ladder",
    "wood",
    "cloud",
    "water_flowing",
    "water_source",
    "lava_flowing",
    "lava_source",
    "torch",
    "sign_wall",
    "furnace",
    "chest",
    "cobble",
    "mossycobble",
    "steelblock",
    "sapling",
    "apple",
    "paper",
    "book",
    "steel_ingot",
    "clay_brick",
    "snow",
};

// Each pair is the old name, then the current one. A name belongs here when adding the module's
// prefix is not enough: "locked_chest" also changes its word order, "default:pinetree" gains an
// underscore, and "default:string" moves to another module. A bare name that is otherwise
// unchanged, such as "chest", goes in the list above instead.
constexpr std::pair<std::string_view, std::string_view> RENAMED[] = {
    {"wooden_fence", "default:fence_wood"},
    {"signs:sign_wall", "signs:sign"},
    {"locked_chest", "default:chest_locked"},
    {"WPick", "default:pick_wood"},
    {"STPick", "default:pick_stone"},
    {"SteelPick", "default:pick_steel"},
    {"WShovel", "default:shovel_wood"},
    {"STShovel", "default:shovel_stone"},
    {"SteelShovel", "default:shovel_steel"},
    {"WAxe", "default:axe_wood"},
    {"STAxe", "default:axe_stone"},
    {"SteelAxe", "default:axe_steel"},
    {"WSword", "default:sword_wood"},
    {"STSword", "default:sword_stone"},
    {"SteelSword", "default:sword_steel"},
    {"Stick", "default:stick"},
    {"lump_of_coal", "default:coal_lump"},
    {"lump_of_iron", "default:iron_lump"},
    {"lump_of_clay", "default:clay_lump"},
    {"default:pinetree", "default:pine_tree"},
    {"default:pinewood", "default:pine_wood"},
    {"default:gold_nugget", "default:gold_ingot"},
    {"default:sandstonecarved", "default:sandstonesmooth"},
    {"crafting:workbench", "default:workbench"},
    {"default:string", "farming:string"},
    {"default:haybale", "farming:straw"},
};

}  // namespace

// The bare names get their current form from own_item, so that list holds each name just once. The
// renamed ones are registered as written, so their second part has to be a full item name with its
// prefix.
void register_aliases(Core& core) {
  for (const std::string_view name : BARE_NAMES) core.register_alias(name, own_item(name));
  for (const auto& [old_name, name] : RENAMED) core.register_alias(old_name, name);
}

}  // namespace loam::base
