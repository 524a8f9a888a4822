// Crafting, cooking and fuel. Some recipes name items that no module of this game registers; they offer nothing until
// one does.
#include "default/contents.h"

namespace loam::base {
namespace {

using Pattern = std::vector<Names>;

// The first two name groups, so whichever wood or stone is at hand will do; STICK names one exact
// item.
const std::string WOOD = "group:wood", STONE = "group:stone", STICK = "default:stick";

// The helpers below build grids as rows from top to bottom. This one is a single row with a single
// cell.
Pattern alone(const std::string& item) { return {{item}}; }
// Parentheses pick the constructor that takes a count and a value, so square(3, x) is three rows
// of three x. Each row is a copy of the same inner list.
Pattern square(int side, const std::string& item) { return Pattern(side, Names(side, item)); }
// Several rows of one cell: column(2, WOOD) is one wood above another.
Pattern column(int height, const std::string& item) { return Pattern(height, {item}); }
Pattern row(Names items) { return {std::move(items)}; }
// Eight cells of the rim around one centre. With "default:gold_ingot" and "default:apple" it asks
// for eight ingots around an apple.
Pattern ring(const std::string& rim, const std::string& centre = "") {
  return {{rim, rim, rim}, {rim, centre, rim}, {rim, rim, rim}};
}

void register_shaped(Core& core) {
  const std::string book = "default:book", string = "farming:string";
  // A number after the output's name is how many one crafting yields: a tree trunk gives four
  // wood, while a chest, without a number, gives one. Some pairs undo each other and must keep
  // equal counts, or crafting back and forth would create or destroy material: four clay bricks
  // make one brick block, which gives four back, and glowstone and its dust do the same.
  const Shaped recipes[] = {
      {"default:wood 4", alone("default:tree")},
      {"default:junglewood 4", alone("default:jungletree")},
      {"default:pine_wood 4", alone("default:pine_tree")},
      {"default:acacia_wood 4", alone("default:acacia_tree")},
      {"default:mossycobble", row({"default:cobble", "default:vine"})},
      {"default:stonebrickmossy", row({"default:stonebrick", "default:vine"})},
      {"default:stick 4", column(2, WOOD)},
      {"fences:fence_wood 2", {{STICK, STICK, STICK}, {STICK, STICK, STICK}}},
      {"signs:sign 3", {{WOOD, WOOD, WOOD}, {WOOD, WOOD, WOOD}, {"", STICK, ""}}},
      {"default:torch 4", {{"default:coal_lump"}, {STICK}}},
      {"default:torch 4", {{"default:charcoal_lump"}, {STICK}}},
      {"default:pole", {{"", "", STICK}, {"", STICK, string}, {STICK, "", string}}},
      {"default:chest", ring(WOOD)},
      {"default:furnace", ring(STONE)},
      {"default:sandstone", square(2, "group:sand")},
      {"default:clay", square(2, "default:clay_lump")},
      {"default:brick", square(2, "default:clay_brick")},
      {"default:clay_brick 4", alone("default:brick")},
      {"default:stonebrick", square(2, "default:stone")},
      {"default:paper", row({"default:reeds", "default:reeds", "default:reeds"})},
      {"default:book", column(3, "default:paper")},
      {"default:bookshelf", {{WOOD, WOOD, WOOD}, {book, book, book}, {WOOD, WOOD, WOOD}}},
      {"default:ladder", {{STICK, "", STICK}, {STICK, STICK, STICK}, {STICK, "", STICK}}},
      {"dye:white 3", alone("default:bone")},
      {"default:glowstone", square(2, "default:glowstone_dust")},
      {"default:glowstone_dust 4", alone("default:glowstone")},
      {"default:bluestone_dust", alone("sparvels:wire_00000000_off")},
      {"default:apple_gold", ring("default:gold_ingot", "default:apple")},
      {"default:sugar", alone("default:reeds")},
      {"default:quartz_block", square(2, "default:quartz_crystal")},
      {"default:quartz_chiseled 2", column(2, "stairs:slab_quartzblock")},
      {"default:quartz_pillar 2", column(2, "default:quartz_block")},
      {"farming:string", row({"default:paper", "default:paper"})},
  };
  // Entries with the same output are registered separately, so a torch can be made with either
  // coal or charcoal above the stick.
  for (const Shaped& recipe : recipes) core.register_craft(recipe);
}

// Packs nine of an item into a block and, where allowed, unpacks it again.
void register_blocks_of_nine(Core& core) {
  const struct {
    const char *block, *item;
    // False where nine items go in and no recipe gives them back, as with the diamond block and
    // the cobweb.
    bool both_ways;
  } blocks[] = {
      {"default:steelblock", "default:steel_ingot", true}, {"default:goldblock", "default:gold_ingot", true},
      {"default:emeraldblock", "default:emerald", true},   {"default:lapisblock", "dye:blue", true},
      {"default:snowblock", "default:snow", true},         {"default:haybale", "farming:wheat_harvested", true},
      {"default:diamondblock", "default:diamond", false},  {"default:cobweb", "farming:string", false},
  };
  for (const auto& [block, item, both_ways] : blocks) {
    core.register_craft(Shaped{block, square(3, item)});
    // The count is joined to the item's name, so one "default:steelblock" turns into
    // "default:steel_ingot 9", just what the square of three took.
    if (both_ways) core.register_craft(Shaped{concat(item, " 9"), alone(block)});
  }
}

// Four tools from each of five materials, twenty recipes in all. The first string of a pair ends
// the tool's name, the second fills the cells of its head.
void register_tool_recipes(Core& core) {
  const std::pair<const char*, std::string> materials[] = {
      {"wood", WOOD},
      {"stone", STONE},
      {"steel", "default:steel_ingot"},
      {"gold", "default:gold_ingot"},
      {"diamond", "default:diamond"},
  };
  for (const auto& [name, head] : materials) {
    // Two sticks hang under the middle of the head, so "default:pick_steel" costs three ingots and
    // two sticks.
    core.register_craft(Shaped{concat("default:pick_", name), {{head, head, head}, {"", STICK, ""}, {"", STICK, ""}}});
    core.register_craft(Shaped{concat("default:shovel_", name), {{head}, {STICK}, {STICK}}});
    // The grid is two cells wide, with the head on the left of the handle; no mirrored form is
    // registered here.
    core.register_craft(Shaped{concat("default:axe_", name), {{head, head}, {head, STICK}, {"", STICK}}});
    core.register_craft(Shaped{concat("default:sword_", name), {{head}, {head}, {STICK}}});
  }
}

void register_cooking(Core& core) {
  // Input first, output second, the other way round from the shaped table above.
  const std::pair<const char*, const char*> cooked_into[] = {
      {"group:sand", "default:glass"},
      {"default:cobble", "default:stone"},
      {"default:stone_with_iron", "default:steel_ingot"},
      {"default:stone_with_gold", "default:gold_ingot"},
      {"default:clay_lump", "default:clay_brick"},
      {"default:fish_raw", "default:fish"},
      {"group:tree", "default:charcoal_lump"},
      {"default:sponge_wet", "default:sponge"},
      {"default:beef_raw", "default:steak"},
      {"default:chicken_raw", "default:chicken_cooked"},
      {"default:stone_with_coal", "default:coal_lump"},
      {"default:stone_with_bluestone", "sparvels:wire_00000000_off 5"},
      {"default:stone_with_diamond", "default:diamond"},
      {"default:stonebrick", "default:stonebrickcracked"},
  };
  // The fields are named because the pair holds them in the opposite order. An output may carry a
  // count: bluestone ore cooks into five of its item.
  for (const auto& [input, output] : cooked_into) core.register_craft(Cooking{.output = output, .recipe = input});
}

void register_fuels(Core& core) {
  // Group entries cover the items of that group, the rest name one item. Coal and charcoal lumps
  // share the value 80, so neither is the better fuel.
  const Fuel fuels[] = {
      {"group:tree", 15},           {"default:bookshelf", 15},
      {"default:fence_wood", 15},   {"group:wood", 15},
      {"bucket:bucket_lava", 1000}, {"default:chest", 15},
      {"default:sapling", 5},       {"default:coal_block", 800},
      {"default:coal_lump", 80},    {"default:charcoal_lump", 80},
      {"default:junglesapling", 5}, {"default:stick", 5},
      {"crafting:workbench", 15},
  };
  for (const Fuel& fuel : fuels) core.register_craft(fuel);
}

}  // namespace

// The one function here that other files can call. It adds to the given core and keeps nothing
// itself, so calling it twice would register each recipe twice.
void register_recipes(Core& core) {
  register_shaped(core);
  register_blocks_of_nine(core);
  register_tool_recipes(core);
  // Shapeless, so the sand and the gravel may lie in whichever cells the player likes. The sand is
  // asked for by its exact name, unlike the group that sandstone and glass accept.
  core.register_craft(Shapeless{"default:gunpowder", {"default:sand", "default:gravel"}});
  register_cooking(core);
  register_fuels(core);
}

}  // namespace loam::base
