// The loaded game as a whole: whatever one module names, some module registers.
#include "dungeon_loot/dungeon_loot.h"
#include "engine/headless/items/content_registry.h"
#include "engine/headless/world.h"
#include "fauvex/mobs.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

/// Named by recipes, aliases and lists for the sake of older worlds and other packages.
const StringSet KNOWN_TO_BE_ABSENT = {
    // In recipes and aliases.
    "beds:fancy_bed_bottom", "default:beef_raw", "default:chest_locked", "default:chicken_cooked",
    "default:chicken_raw", "default:coal_block", "default:cobweb", "default:fence_wood", "default:iron_lump",
    "default:pole", "default:sign_wall", "default:steak", "farming:cotton", "farming:wheat_harvested", "signs:sign",
    // Colours that no flower has.
    "group:flower,color_black", "group:flower,color_brown", "group:flower,color_cyan", "group:flower,color_dark_green",
    "group:flower,color_dark_grey", "group:flower,color_green", "group:flower,color_grey", "group:flower,color_magenta",
    "group:flower,color_pink",
    // In dungeon loot.
    "default:bronze_ingot", "default:diamond_block", "default:gold_block", "default:pick_bronze",
    "default:sword_bronze",
    // What creatures follow or drop.
    "farming:blueberries", "farming:carrot", "farming:potato", "farming:raspberries", "garden:carrot",
    "mobs_animal:rat",
    // A mob's old name is also an alias for its egg, and the skeleton has none.
    "mobs_monster:skeleton",
    // Where flowers would grow.
    "biome deciduous_forest_shore", "biome floatland_coniferous_forest", "biome floatland_grassland",
    "biome savanna_shore"};

// Joins several lambdas into one callable, so that std::visit picks the one whose parameter
// matches the recipe's type.
template <class... Kinds>
struct Overloaded : Kinds... {
  using Kinds::operator()...;
};
// Lets the kinds be deduced from a braced list of lambdas, whose types cannot be written out.
template <class... Kinds>
Overloaded(Kinds...) -> Overloaded<Kinds...>;

// Collects absent names from all the checks into one set instead of failing at the first. The test
// then compares the whole set with the known one, so it fails for a name newly missing and equally
// for a listed name that now exists.
class WholeGame : public Scene {
 protected:
  // Set before the checks first use the world, so that terrain and spawn rules are there to be
  // looked at.
  WholeGame() {
    set("mg_name", "biomes");
    set("mobs_spawn", "true");
  }

  /// An item that serves as an ingredient, or "" when none does.
  std::string item_for(std::string_view ingredient) {
    if (!ingredient.starts_with("group:"))
      return core().stack(ingredient).definition() ? core().stack(ingredient).name() : "";
    // The last of a group: the first of the planks, acacia, has a door of its own.
    std::string found;
    for (const auto& [name, item] : core().registered_items())
      if (world().content().recipe_book().serves_as(core().stack(name), ingredient)) found = name;
    return found;
  }

  /// Whether it exists; otherwise it is noted.
  bool check(std::string_view named) {
    // Empty names pass, because optional fields such as a biome's dust are simply left blank.
    if (named.empty() || !item_for(named).empty()) return true;
    // A group is noted as written, since it is no item. Anything else is cut down to its bare
    // name, so the same item with different counts is noted once.
    absent.insert(named.starts_with("group:") ? std::string(named) : core().stack(named).name());
    return false;
  }
  void check_all(const Names& names) {
    for (const std::string& name : names) check(name);
  }

  void check_crafting(const std::string& output, std::vector<Names> rows) {
    // The result is gathered with &= rather than &&, which would stop at the first miss and leave
    // later names unnoted.
    bool is_complete = check(output);
    // The rows are a copy because each cell is overwritten with a real item, which a player can
    // lay in the grid; the check still gets the original text.
    for (Names& row : rows)
      for (std::string& cell : row) is_complete &= check(std::exchange(cell, item_for(cell)));
    // A recipe with an absent part cannot be tried; its names have been noted, and that is enough.
    if (!is_complete) return;
    EXPECT_EQ(alice.crafts(rows), core().stack(output).to_string()) << testing::PrintToString(rows);
  }

  void check_recipes();
  void check_items();
  void check_terrain();
  void check_creatures();
  void check_loot();

  StringSet absent;
};

void WholeGame::check_recipes() {
  const Content& content = core().content;
  // A shapeless recipe goes through the same check as a shaped one, laid out as a single row.
  const Overloaded check_recipe{
      [&](const Shaped& shaped) { check_crafting(shaped.output, shaped.recipe); },
      [&](const Shapeless& loose) { check_crafting(loose.output, {loose.recipe}); },
      [&](const Cooking& cooking) {
        // Looked up before the output is tested, so that both names are noted when both are
        // absent.
        const bool has_input = check(cooking.recipe);
        if (!check(cooking.output) || !has_input) return;
        EXPECT_EQ(content.get_cooking_result(core().stack(item_for(cooking.recipe))).value().output,
                  core().stack(cooking.output));
      },
      [&](const Fuel& fuel) {
        if (!check(fuel.recipe)) return;
        EXPECT_EQ(content.get_fuel_result(core().stack(item_for(fuel.recipe))).value().time, fuel.burntime)
            << fuel.recipe;
      },
  };
  for (const Recipe& recipe : world().content().recipe_book().recipes()) std::visit(check_recipe, recipe);
}

void WholeGame::check_items() {
  for (const auto& [alias, target] : core().registered_aliases()) check(target);
  for (const auto& [name, node] : core().registered_nodes()) {
    // A drop is either one item or a table; get_if gives null for the kind not held, so at most
    // one branch runs.
    if (const auto* item = std::get_if<std::string>(&node->drop)) check(*item);
    if (const auto* table = std::get_if<DropTable>(&node->drop))
      for (const DropEntry& entry : table->items) check_all(entry.items);
  }
  // The spawn rules are among these.
  for (const auto& action : core().registered_abms()) {
    check_all(action->nodenames);
    check_all(action->neighbors);
  }
}

void WholeGame::check_terrain() {
  for (const auto& [key, ore] : core().registered_ores()) {
    check(ore.ore);
    check_all(ore.wherein);
  }
  for (const auto& [key, biome] : core().registered_biomes())
    check_all({biome.node_dust, biome.node_top, biome.node_filler, biome.node_stone, biome.node_water_top,
               biome.node_river_water});
  for (const auto& [key, decoration] : core().registered_decorations()) {
    check_all(decoration.place_on);
    check_all(decoration.decoration);
    check(decoration.spawn_by);
    // The prefix keeps biome names apart from item names in the shared set.
    for (const std::string& biome : decoration.biomes)
      if (!core().registered_biomes().contains(biome)) absent.insert("biome " + biome);
  }
}

void WholeGame::check_creatures() {
  for (const mobs::MobKind& kind : module<mobs::Mobs>().kinds()) {
    check_all(kind.follow);
    for (const auto& drop : kind.drops) check(drop.name);
  }
  // A spawn rule is recognised by its label: "mobs_animal:cow spawning" splits into the mob and
  // the word spawning. The mob must exist as an entity, since an item of that name would not be
  // enough.
  for (const auto& action : core().registered_abms())
    if (const auto [mob, rest] = first_word(action->label);
        rest == "spawning" && !core().registered_entities().contains(mob))
      absent.insert(concat("mob ", mob));
}

void WholeGame::check_loot() {
  for (const auto& [name, list] : module<dungeon_loot::DungeonLoot>().lists)
    for (const auto& entry : list) check(entry.name);

  // Five nodes above alice, out of the way of the ground.
  const NodePos chest = to_node(alice->get_pos()).above(5);
  for (int opened = 0; opened < 50; ++opened) {
    // A chest spills only once, so a new one replaces it for each of the fifty openings. Their
    // contents vary, and repeating makes rare items likely to be seen.
    put(chest, "bonusbox:chest");
    alice.click(chest);
  }
  // The drops of all fifty chests lie in the world by now, so one pass covers them.
  check_all(dropped_items());
}

TEST_F(WholeGame, EveryNameIsRegisteredOrKnownToBeAbsentAndEveryRecipeWorks) {
  check_recipes();
  check_items();
  check_terrain();
  check_creatures();
  check_loot();
  // Joined by line breaks, the two sets show a difference as single lines. All five checks must
  // have run first, as each adds to the set.
  EXPECT_EQ(join(absent, "\n"), join(KNOWN_TO_BE_ABSENT, "\n"));
  // Read last, so that complaints logged during the checks count along with those from loading.
  EXPECT_THAT(log, Not(Contains(testing::AnyOf(StartsWith("warning"), StartsWith("error")))));
}

}  // namespace
}  // namespace loam
