// What the base module registers: nodes and their drops, recipes, aliases, tools and the map generator's tables.
#include <algorithm>

#include "builtin/game/node_drops.h"
#include "default/base.h"
#include "default/sounds.h"
#include "default/stained_glass.h"
#include "engine/headless/items/content_registry.h"
#include "engine/headless/world.h"
#include "recipe_groups/recipe_groups.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

using BaseCatalogue = Scene;
using BaseRecipes = Scene;
using BaseTools = Scene;
using BaseMapgen = Scene;

// Checks run from plain lookups in the core's tables to acting through alice and to building
// further worlds. Settings such as loads_game, test_module and tidies_new_players are set before
// the first use of alice or core(), because the world is brought up from them. The digging test
// puts its nodes at HERE, one after another.
constexpr NodePos HERE{0, 1, 0};

// Works on tables whose entries hold a pointer to the definition as their second half. Filtering
// on mod_origin keeps items of other modules out of the totals, so those modules can grow without
// changing the numbers expected here.
template <class Table>
int count_from_base(const Table& table) {
  return static_cast<int>(
      std::ranges::count_if(table, [](const auto& entry) { return entry.second->mod_origin == "default"; }));
}

// A name registered twice still takes one place in its table, so an item that replaces another
// shows up as a total that is one short. The log check covers the related case of an alias that is
// refused.
TEST_F(BaseCatalogue, NoItemIsMissingOrRegisteredOverAnother) {
  EXPECT_EQ(count_from_base(core().registered_nodes()), 103 + 2) << "with the workbench and the furnace";
  EXPECT_EQ(count_from_base(core().registered_craftitems()), 18 + 1) << "with flint";
  EXPECT_EQ(count_from_base(core().registered_tools()), 20 + 1) << "with the shears";
  // An alias refused at load leaves the three totals as they are, so only the log can show it.
  EXPECT_THAT(log, Not(Contains(StartsWith("warning: Not registering alias"))));
}

// The flag has to be cleared before alice is used, or the kit would be tidied away before it can
// be seen. The list is exact and is read after she has left once, so a kit handed out a second
// time would fail the test.
TEST_F(BaseCatalogue, OnlyANewPlayerGetsTheStarterKit) {
  tidies_new_players = false;
  alice.leave();
  EXPECT_THAT(alice.stacks(), ElementsAre("default:sword_steel", "default:torch 8", "default:wood 64"));
}

TEST_F(BaseCatalogue, ASoundFamilyFillsOnlyWhatIsMissing) {
  // An empty sound name counts as a choice and is kept, unlike a field that was not set. Here
  // footstep stays silent, dug and place are filled in by the family, and dig stays unset because
  // this family has no sound for it.
  const NodeSounds sounds = base::node_sound_stone_defaults({.footstep = Sound{""}});
  EXPECT_EQ(sounds.footstep, Sound{""});
  EXPECT_EQ(sounds.dug, Sound{"default_hard_footstep"});
  EXPECT_EQ(sounds.place, Sound{"default_place_node_hard"});
  EXPECT_FALSE(sounds.dig);
}

TEST_F(BaseCatalogue, NodesDropWhatTheyShouldAndNothingElse) {
  // Each set lists every result that a dig may give, where the empty string means that nothing
  // drops. Gravel gives either flint or itself, so both have to turn up, while lime glass must
  // give nothing each time.
  const std::pair<const char*, StringSet> cases[] = {
      {"default:stone", {"default:cobble"}},
      {"default:stone_with_iron", {"default:stone_with_iron"}},
      {"default:dirt_with_snow", {"default:dirt"}},
      {"default:snowblock", {"default:snow 4"}},
      {"default:glass_lime", {""}},
      {"default:gravel", {"default:flint", "default:gravel"}},
      {"default:grass", {"farming:seed_wheat", "default:grass"}},
      {"default:pine_needles", {"default:pine_sapling", "default:pine_needles"}},
  };
  for (const auto& [name, expected] : cases) {
    StringSet seen;
    // Repeating the dig brings out the random drops: one with a chance of 1 in 20 is missed by all
    // 200 digs only about once in 28,000 runs. Stacks from one dig are joined with a plus sign, so
    // a dig that gives two items at once cannot pass for either of them alone.
    for (int dig = 0; dig < 200; ++dig) seen.insert(join(get_node_drops(core(), core().content.node(name)), "+"));
    EXPECT_EQ(seen, expected) << name;
  }
}

TEST_F(BaseCatalogue, OldNamesLeadToTodaysItems) {
  const std::pair<const char*, const char*> cases[] = {
      {"WPick", "default:pick_wood"},
      {"default:gold_nugget", "default:gold_ingot"},
      {"furnace", "default:furnace"},
      {"crafting:workbench", "default:workbench"},
      {"mapgen_desert_sand", "default:redsand"},
  };
  for (const auto& [alias, name] : cases) EXPECT_EQ(core().stack(alias).name(), name);

  // The map generator looks nodes up through the mapgen_ aliases, so each must lead to a
  // registered node. The final count keeps the loop from passing when aliases have gone missing,
  // since a missing alias would simply not be visited.
  int generator_aliases = 0;
  for (const auto& [alias, name] : core().registered_aliases()) {
    if (!alias.starts_with("mapgen_")) continue;
    ++generator_aliases;
    EXPECT_TRUE(core().registered_nodes().find(name)) << alias;
  }
  EXPECT_EQ(generator_aliases, 29);
}

TEST_F(BaseRecipes, GridsMakeTheirItems) {
  const std::string wood = "default:wood", pine = "default:pine_wood", stick = "default:stick",
                    cobble = "default:cobble", steel = "default:steel_ingot";
  // The outer list holds rows and the inner ones cells, so {{wood}, {pine}} is a column of two and
  // Names(3, ...) a row of three. An empty cell is part of the shape. An empty result means that
  // no recipe may match: two by two redsand makes nothing, though sand makes sandstone, and a
  // diamond block does not come apart, though a snow block does. Mixing wood and pine shows that
  // those recipes take either plank.
  const std::pair<std::vector<Names>, const char*> cases[] = {
      {{{"default:acacia_tree"}}, "default:acacia_wood 4"},
      {{{wood}, {pine}}, "default:stick 4"},
      {{{wood, pine}, {pine, wood}}, "default:workbench"},
      {{{cobble, cobble, cobble}, {cobble, "", cobble}, {cobble, cobble, cobble}}, "default:furnace"},
      {{{cobble, cobble, cobble}, {"", stick, ""}, {"", stick, ""}}, "default:pick_stone"},
      {{{steel, steel}, {steel, stick}, {"", stick}}, "default:axe_steel"},
      {{{wood}, {stick}, {stick}}, "default:shovel_wood"},
      {{{wood}, {wood}, {stick}}, "default:sword_wood"},
      {{Names(3, "default:reeds")}, "default:paper"},
      {{{"default:gravel"}, {"default:sand"}}, "default:gunpowder"},
      {std::vector(3, Names(3, "default:diamond")), "default:diamondblock"},
      {{{"default:diamondblock"}}, ""},
      {{{"default:snowblock"}}, "default:snow 9"},
      {std::vector(2, Names(2, "default:sand")), "default:sandstone"},
      {std::vector(2, Names(2, "default:redsand")), ""},
      {{{"", steel}, {steel, ""}}, "default:shears"},
      {{{steel, "", steel}, {"", steel, ""}}, "bucket:bucket_empty"},
      {std::vector(2, Names(3, stick)), "fences:fence_wood 2"},
      {{{cobble, "", ""}, {cobble, cobble, ""}, {cobble, cobble, cobble}}, "stairs:stair_cobble 4"},
      {{{"stairs:slab_quartzblock"}, {"stairs:slab_quartzblock"}}, "default:quartz_chiseled 2"},
  };
  for (const auto& [grid, made] : cases) EXPECT_EQ(alice.crafts(grid), made) << grid[0][0];
}

// Recipes can ask for a group instead of a named item, and an item without the group silently
// stops fitting them.
TEST_F(BaseRecipes, ItemsCarryTheGroupsThatRecipesAskFor) {
  EXPECT_EQ(core().get_item_group("default:stick", "stick"), 1);
  EXPECT_EQ(core().get_item_group("default:steel_ingot", "iron"), 1);
  EXPECT_EQ(core().get_item_group("default:coal_lump", "coal"), 1);
}

TEST_F(BaseRecipes, EachDyeStainsGlassItsOwnColour) {
  // The usual game stays out, so the dyes here are bare items with nothing but the dye group. They
  // are registered after the base module and before recipe_groups, which therefore loads with both
  // the glass and the dyes in place.
  loads_game = false;
  test_module = [](Core& core) {
    core.load<base::Base>("default");
    for (const base::StainedGlass& glass : base::STAINED_GLASSES)
      core.register_craftitem(concat(':', glass.dye), {.groups = {{"dye", 1}}});
    core.load("recipe_groups", recipe_groups::load);
  };
  // Dye and suffix come from the same table row, so two rows that were mixed up in the recipes
  // would give glass of the wrong colour and fail.
  for (const base::StainedGlass& glass : base::STAINED_GLASSES)
    EXPECT_EQ(alice.crafts({{"default:glass", std::string(glass.dye)}}), concat("default:glass", glass.suffix));
}

TEST_F(BaseTools, EachTierDigsWhatTheNextNeeds) {
  // Ordered from weakest to strongest, with the empty name standing for the bare hand. The numbers
  // in the table below are indexes into this list, so a tier inserted here shifts them.
  const Names tiers = {"", "default:pick_wood", "default:pick_stone", "default:pick_steel", "default:pick_diamond"};
  // The number is the first tier that can dig the node; each later one must manage it too. Stone
  // has 1, so the hand (0) fails and the picks 1 to 4 succeed. Bedrock has tiers.size(), which is
  // 5 and above every index, so no tier may dig it.
  const std::pair<const char*, size_t> first_tier[] = {
      {"default:tree", 0},
      {"default:gravel", 0},
      {"default:leaves", 0},
      {"default:stone", 1},
      {"default:furnace", 1},
      {"default:stone_with_iron", 2},
      {"default:stone_with_diamond", 3},
      {"default:steelblock", 3},
      {"default:obsidian", 4},
      {"default:diamondblock", 4},
      {"default:bedrock", tiers.size()},
  };
  for (const auto& [node, first] : first_tier)
    for (size_t tier = 0; tier < tiers.size(); ++tier) {
      // The node is put back on each pass, because a successful dig by the tier before has left
      // air, and air would count as dug.
      put(HERE, node);
      alice.wield(tiers[tier]);
      alice.dig(HERE);
      EXPECT_EQ(node_at(HERE).is_air(), tier >= first) << node << " with " << tiers[tier];
    }
}

TEST_F(BaseTools, BetterPicksAreFasterAndLastLongerAndTheHandStillPunches) {
  const Groups& stone = core().content.node("default:stone").def->groups;
  // Stays empty until the first pick has been measured, so the wooden pick has nothing to beat.
  // After that both time and wear must fall strictly with each pick, which makes the order of the
  // list below part of the test.
  std::optional<DigParams> worse;
  for (const char* pick : {"default:pick_wood", "default:pick_stone", "default:pick_steel", "default:pick_diamond"}) {
    const DigParams dig = core().content.get_dig_params(stone, *core().content.find_item(pick)->tool_capabilities);
    EXPECT_TRUE(!worse || (dig.time < worse->time && dig.wear < worse->wear)) << pick;
    worse = dig;
  }

  // The hand is the item with the empty name, and its capabilities apply when nothing is wielded.
  const ToolCapabilities& hand = *core().content.find_item("")->tool_capabilities;
  EXPECT_EQ(hand.full_punch_interval, 0.5);
  EXPECT_EQ(hand.damage_groups.rating("fleshy"), 1);
}

TEST_F(BaseMapgen, EachGeneratorGetsItsOwnTablesAndKeepsOnlyWhatItDoesNotClear) {
  // A sum in the decorations column is the module's own number plus the one registered after it.
  // With singlenode nothing is cleared: the earlier biome and both outside decorations remain,
  // giving 1 and 2. With v6 the earlier decoration is gone, giving 5 + 1, but the earlier biome
  // stays. With biomes both tables are cleared first, so only the later decoration is added to the
  // module's 12.
  const struct {
    const char* generator;
    size_t ores, biomes, decorations;
    const char* first_ore;
  } cases[] = {
      {"singlenode", 0, 1, 2, ""},
      {"v6", 22, 1, 5 + 1, "default:bedrock"},
      {"biomes", 21, 28, 12 + 1, "default:clay"},
  };
  for (const auto& [generator, ores, biomes, decorations, first_ore] : cases) {
    // Each generator needs a fresh world, as the tables are filled while the module loads. The
    // name must be set before the first call to core().
    TestWorld world;
    world.set("mg_name", generator);
    world.loads_game = false;
    world.test_module = [](Core& core) {
      // These stand for modules that load before the base module, and the stone decoration further
      // down for one that loads after it. Only registrations made earlier can be lost to a clear.
      core.register_biome({.name = "earlier"});
      core.register_decoration({.decoration = {"default:dirt"}});
      core.load<base::Base>("default");
      core.register_decoration({.decoration = {"default:stone"}});
    };
    EXPECT_THAT(world.core().registered_ores(), SizeIs(ores)) << generator;
    EXPECT_THAT(world.core().registered_biomes(), SizeIs(biomes)) << generator;
    EXPECT_THAT(world.core().registered_decorations(), SizeIs(decorations)) << generator;
    // This reads the list held by the world's content instead of the core's table, so it also
    // shows that the ores arrive there and which one comes first.
    const auto& placed = world.world().content().ores();
    EXPECT_EQ(placed.empty() ? "" : placed.front().ore, first_ore) << generator;
  }
}

TEST_F(BaseMapgen, TheTablesNameOnlyNodesAndBiomesThatExist) {
  // Registered first so that the check below can tell a cleared table from one that was merely
  // added to.
  core().register_biome({.name = "of_another_module"});
  const base::Base& base = module<base::Base>();
  // Called directly, so the tables are checked whichever generator the scene itself uses. Biomes
  // are registered before the decorations that refer to them by name.
  base.register_biomes();
  base.register_ores();
  base.register_decorations();

  const auto& biomes = core().registered_biomes();
  EXPECT_FALSE(biomes.contains("of_another_module"));
  const auto expect_nodes = [&](const Names& names) {
    // An empty name passes, because a biome may leave any of these nodes unset.
    for (const std::string& name : names) EXPECT_TRUE(name.empty() || core().registered_nodes().find(name)) << name;
  };
  for (const auto& [name, biome] : biomes)
    expect_nodes({biome.node_dust, biome.node_top, biome.node_filler, biome.node_stone});
  // Takes the last entry of wherein, so each ore must list at least one node.
  for (const auto& [number, ore] : core().registered_ores()) expect_nodes({ore.ore, ore.wherein.back()});
  for (const auto& [number, decoration] : core().registered_decorations()) {
    expect_nodes(decoration.place_on);
    for (const std::string& biome : decoration.biomes) EXPECT_TRUE(biomes.contains(biome)) << biome;
  }

  // The four ranges checked below join without gap or overlap: underground ends at -113, the ocean
  // runs from -112 to -4, the beach from -3 to 1, and the land starts at 2. Moving one limit means
  // moving its neighbour too.
  const auto heights = [&](const char* name) { return std::pair(biomes.at(name).y_min, biomes.at(name).y_max); };
  EXPECT_EQ(heights("tundra"), std::pair(2, 31000));
  EXPECT_EQ(heights("tundra_beach"), std::pair(-3, 1));
  EXPECT_EQ(heights("tundra_ocean"), std::pair(-112, -4));
  EXPECT_EQ(heights("underground"), std::pair(-31000, -113));
  EXPECT_EQ(biomes.at("glacier").node_stone, "default:ice");
  // The stone of a land biome does not carry over to its ocean by itself: the glacier's ocean
  // leaves it unset, while the desert's ocean names redsandstone.
  EXPECT_EQ(biomes.at("glacier_ocean").node_stone, "");
  EXPECT_EQ(biomes.at("desert_ocean").node_stone, "default:redsandstone");
}

}  // namespace
}  // namespace loam
