/*
 * Checks the layer on which modules build: which script starts each kind of environment, how
 * definitions and aliases are accepted and completed, how callbacks are run, and how facings and
 * node drops are worked out. Most tests register straight into the running core of the fixture,
 * with names that begin with a colon because the usual module prefix is not wanted there. Tests
 * about loading hand over a module instead, which must be set before the world starts.
 */
#include "builtin/game/facing.h"
#include "builtin/game/item_looks.h"
#include "builtin/game/node_drops.h"
#include "builtin/init.h"
#include "engine/headless/world.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

class Builtin : public Scene {
 protected:
  Builtin() { loads_game = false; }

  // Starts a second world with the given module, so a failed load leaves the fixture's own world
  // untouched. The result is the error text, or an empty string if loading went through.
  std::string error_loading(const std::function<void(Core&)>& module) {
    TestWorld other;
    other.loads_game = false;
    other.test_module = module;
    return error_of([&] { other.start(); });
  }
};

using StartingUp = Builtin;

TEST_F(StartingUp, EachKindGetsItsOwnScriptAndOthersAreRefused) {
  Names loaded;
  const auto start_as = [&](std::string_view kind) {
    // Records the path and runs nothing, so the test sees just the choice of script. The menu path
    // gets "/init" added, whereas a script named in the settings is taken as it stands.
    const auto load_script = [&](Environment&, const std::string& path) { loaded.push_back(path); };
    start_environment({.kind = kind, .host = world().host(), .load_script = load_script, .mainmenu_path = "menu"});
  };
  start_as("mainmenu");
  set("main_menu_script", "own/menu");
  start_as("mainmenu");
  start_as("async");
  EXPECT_THAT(loaded, ElementsAre("menu/init", "own/menu", core().get_builtin_path() + "async/init"));
  EXPECT_EQ(error_of([&] { start_as("editor"); }), "Unrecognized builtin initialization type editor!");
}

using Registration = Builtin;

TEST_F(Registration, RefusalsStopLoadingWithTheirText) {
  // The module is called "test", so a plain name must begin with "test:". A leading colon lifts
  // both the prefix rule and the limit on characters, as the last case shows, but not the ban on
  // reserved names such as "node".
  const std::pair<std::function<void(Core&)>, std::string> cases[] = {
      {[](Core& core) { core.register_node("other:stone", {}); },
       R"(Name other:stone does not follow naming conventions: "test:" or ":" prefix required)"},
      {[](Core& core) { core.register_entity("test:a-b", {}); },
       "Name test:a-b does not follow naming conventions: contains unallowed characters"},
      {[](Core& core) { core.register_tool(":node", {}); }, "Unable to register item: Name is forbidden: node"},
      {[](Core& core) { core.register_alias("tool", "air"); }, "Unable to register alias: Name is forbidden: tool"},
      {[](Core& core) { core.add_group("test:none", {}); }, "Attempt to override non-existent item test:none"},
      {[](Core& core) { core.override_item("air", [](auto& air) { air.name = "gas"; }); },
       "Attempt to redefine name of air to gas"},
      {[](Core& core) { core.override_item("air", [](auto& air) { air.type = ItemType::craft; }); },
       "Attempt to redefine type of air to craft"},
      {[](Core& core) { core.register_abm({}); }, "Required field 'action' of type function"},
      {[](Core& core) { core.register_node(":any thing-at all", {}); }, ""},
  };
  for (const auto& [module, error] : cases) EXPECT_EQ(error_loading(module), error);
}

// Definitions are corrected instead of refused: light 20 is cut to 14 with a warning, and a tool
// stacks to 1 whatever it asks for. Other fields are derived, such as the selection box from the
// node box, and the cooking and fuel entries of the saw become recipes that can be looked up.
TEST_F(Registration, CompletesADefinition) {
  test_module = [](Core& core) {
    core.register_node("test:goo", {.light_source = 20, .liquidtype = LiquidType::flowing});
    core.register_node("test:slab", {.drawtype = DrawType::nodebox, .node_box = fixed_box({0, 0, 0, 1, 1, 1})});
    core.register_tool(
        "test:saw", {.stack_max = 99, .image = "saw.png", .cookresult_itemstring = "test:slab", .furnace_burntime = 4});
  };
  const ItemDefinition &goo = *core().registered_nodes().find("test:goo"),
                       &saw = *core().registered_tools().find("test:saw");
  EXPECT_EQ(goo.light_source, 14);
  EXPECT_EQ(goo.paramtype2, ParamType2::flowingliquid);
  EXPECT_EQ(goo.mod_origin, "test");
  EXPECT_THAT(log, Contains("warning: Node 'light_source' value exceeds maximum, limiting to maximum: test:goo"));
  EXPECT_THAT(core().registered_nodes().find("test:slab")->selection_box->fixed, SizeIs(1));
  EXPECT_EQ(saw.stack_max, 1);
  EXPECT_EQ(saw.inventory_image, "saw.png");
  EXPECT_EQ(core().content.get_cooking_result(core().stack("test:saw"))->output.name(), "test:slab");
  EXPECT_EQ(core().content.get_fuel_result(core().stack("test:saw"))->time, 4);
  EXPECT_FALSE(core().registered_items().find("")->on_drop);
}

TEST_F(Registration, AliasesGoOneLevelDeepAndYieldToItems) {
  Core& game = core();
  game.register_node(":rock", {});
  game.register_node(":pebble", {});
  game.register_alias("old", "rock");
  game.register_alias("older", "old");
  EXPECT_EQ(game.registered_nodes().find("old")->name, "rock");
  // "older" leads to "old", which is an alias and not an item, and a lookup does not follow a
  // second step.
  EXPECT_FALSE(game.registered_nodes().find("older"));

  // A plain alias does not replace one that already resolves, so "old" stays with the rock. The
  // forced form does replace it, and even takes the place of a real item, as "rock" shows.
  // Registering an item under an alias name removes the alias.
  game.register_alias("old", "pebble");
  EXPECT_EQ(game.stack("old").name(), "rock");
  game.register_alias_force("old", "pebble");
  EXPECT_EQ(game.stack("old").name(), "pebble");
  game.register_alias_force("rock", "pebble");
  EXPECT_EQ(game.registered_items().find("rock")->name, "pebble");
  game.register_craftitem(":old", {});
  EXPECT_FALSE(game.registered_aliases().contains("old"));
  EXPECT_TRUE(game.stack("MaterialItem 3").empty());
}

TEST_F(Registration, DefaultHooksFollowTheActionsOfTheMomentAndOwnHooksStay) {
  Core& game = core();
  int own_digs = 0, replaced_calls = 0;
  game.register_craftitem(":lump", {});
  game.register_node(":rock", {});
  game.register_node(":post", {.on_dig = [&](NodePos, Node, Object*) { ++own_digs; }});
  // The actions are replaced after the items were registered, so a default hook has to look up the
  // current action when it is called, not keep the one it saw at registration.
  game.item_drop = [&](ItemStack, Object*, Vec3) { return ++replaced_calls, HandResult{}; };
  game.node_dig = [&](NodePos, Node, Object*) { ++replaced_calls; };

  game.registered_items().find("lump")->on_drop(game.stack("lump"), nullptr, {});
  game.registered_items().find("unknown")->on_drop(game.stack("unknown"), nullptr, {});
  game.registered_nodes().find("rock")->on_dig({}, {}, nullptr);
  game.registered_nodes().find("post")->on_dig({}, {}, nullptr);
  // The two calls come from the lump and the rock. Dropping "unknown" does not reach item_drop,
  // and the post runs its own hook instead of node_dig.
  EXPECT_EQ(replaced_calls, 2);
  EXPECT_EQ(own_digs, 1);

  game.add_group("rock", {{"stone", 1}});
  EXPECT_EQ(game.get_item_group("rock", "stone"), 1);
  EXPECT_EQ(game.get_item_group("lump", "stone"), 0);
}

using CallbackLists = Builtin;

TEST_F(CallbackLists, EachModeKeepsItsResultAndStopsWhereItShould) {
  using Result = std::optional<int>;
  // Each row gives the mode, what the callbacks return, the result kept and the number of calls.
  // The modes first, last, all and any call the whole list and differ in what they keep: all gives
  // 1 for {1, 7} but nothing once a callback returns nothing. The until modes stop at the deciding
  // result, so {1, nothing, 3} ends after two calls.
  const struct {
    RunMode mode;
    std::vector<Result> results;
    Result kept;
    int calls;
  } cases[] = {
      {RunMode::first, {1, 2}, 1, 2},       {RunMode::last, {1, 2}, 2, 2},
      {RunMode::all, {1, {}, 7}, {}, 3},    {RunMode::all, {1, 7}, 1, 2},
      {RunMode::any, {{}, 7, 8}, 7, 3},     {RunMode::until_false, {1, {}, 3}, {}, 2},
      {RunMode::until_false, {1, 2}, 2, 2}, {RunMode::until_true, {{}, 9, 3}, 9, 2},
  };
  for (const auto& each : cases) {
    CallbackList<Result()> list(core(), "register");
    int calls = 0;
    for (const Result result : each.results) list.add([&calls, result] { return ++calls, result; });
    EXPECT_EQ(run_callbacks(list, each.mode), each.kept);
    EXPECT_EQ(calls, each.calls);
  }
  // With no callbacks nothing objects and nothing agrees, so until_false yields true and any
  // yields false.
  const CallbackList<bool()> empty(core(), "register");
  EXPECT_TRUE(run_callbacks(empty, RunMode::until_false));
  EXPECT_FALSE(run_callbacks(empty, RunMode::any));
}

// Going from 20 to 17 is a change of -3. The newest modifier doubles it to -6, the next makes it
// -7 and stops the walk, so the oldest with its -19 is not reached and health ends at 13. The
// callback without a return value changes nothing and is told the final -7.
TEST_F(CallbackLists, TheNewestHealthModifierGoesFirstAndCanStopTheRest) {
  int logged = 0;
  core().register_on_player_hpchange([](Player&, int, HpChangeReason) { return HpChange{-19}; });
  core().register_on_player_hpchange([](Player&, int change, HpChangeReason) { return HpChange{change - 1, true}; });
  core().register_on_player_hpchange([](Player&, int change, HpChangeReason) { return HpChange{change * 2}; });
  core().register_on_player_hpchange([&](Player&, int change, HpChangeReason) { logged = change; });
  alice->set_hp(17);
  EXPECT_EQ(alice->get_hp(), 13);
  EXPECT_EQ(logged, -7);
}

// With two players a step, forced callbacks run in every step on the batch whose turn it is. The
// others take turns, one a step, and each keeps its own place in the player list, so "two" begins
// with alice although c and d were just served.
TEST_F(CallbackLists, PlayerStepsWalkThePlayersInBatches) {
  set("players_per_globalstep", "2");
  set("item_collection", "false");
  for (const char* name : {"b", "c", "d"}) world().join(name, "");
  Names calls;
  const auto note = [&](const char* label) {
    return [&calls, label](double, std::span<const std::string> names) {
      calls.push_back(concat(label, join(names, ",")));
    };
  };
  core().register_playerstep(note("forced "), true);
  core().register_playerstep(note("one "));
  core().register_playerstep(note("two "));
  step(3);
  EXPECT_THAT(calls,
              ElementsAre("forced alice,b", "one alice,b", "forced c,d", "two alice,b", "forced alice,b", "one c,d"));
}

TEST_F(CallbackLists, ADeferredCallRunsOnceOnTimeAndNeverInTheWalkThatQueuedIt) {
  int repeats = 0, late = 0;
  // Queues itself again with no delay. If new calls joined the walk in progress this would never
  // end; instead it runs once a step, 19 + 1 + 5 = 25 times. It refers to itself by reference, so
  // it has to outlive the steps.
  std::function<void()> again = [&] { ++repeats, core().after(0, again); };
  core().after(0, again);
  core().after(1, [&] { ++late; });
  // Twenty steps make one second, so the call is not yet due after nineteen.
  step(19);
  EXPECT_EQ(late, 0);
  step();
  EXPECT_EQ(late, 1);
  step(5);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(repeats, 25);
}

TEST_F(CallbackLists, AStepRunsThePlayersThenTheCallsThatFallDueThenTheModules) {
  Names calls;
  core().register_globalstep([&](double) { calls.push_back("module"); });
  core().register_playerstep(
      [&](double, std::span<const std::string>) {
        calls.push_back("players");
        // The delay is exactly one step, yet the call runs in the same step, because the players
        // are handled before the deferred calls are moved on. The module's callback was registered
        // first and still comes last.
        core().after(headless::STEP_SECONDS, [&] { calls.push_back("deferred"); });
      },
      true);
  step();
  EXPECT_THAT(calls, ElementsAre("players", "deferred", "module"));
}

// The call is queued during loading but throws in a later step, when the module is no longer being
// loaded, so its name must have been kept with the call.
TEST_F(CallbackLists, AnErrorIsBlamedOnTheModuleThatQueuedTheCall) {
  test_module = [](Core& core) { core.after(0, [] { throw std::runtime_error("broken"); }); };
  EXPECT_EQ(error_of([&] { step(); }), "broken");
  EXPECT_EQ(core().blame.module(), "test");
}

TEST(Facing, DirectionsSurviveTheWayThroughParam2) {
  for (const NodePos dir : FACE_NEIGHBOURS) {
    EXPECT_EQ(wallmounted_to_dir(dir_to_wallmounted(dir)), dir);
    // The lean of 1 against a main part of 5 must not change the axis: for up, (1,5,0) still gives
    // up.
    for (const NodePos lean : {NodePos{1, 0, 0}, NodePos{-1, 0, 0}, NodePos{0, 0, 1}, NodePos{0, 0, -1}})
      EXPECT_EQ(facedir_to_dir(dir_to_facedir(Vec3(dir) * 5 + lean, true)), dir);
  }
  // On a tie between x and z the z axis wins. Further down, 33 is 32 + 1, and dropping the colour
  // part leaves facing 1, or +x. 56 leaves 24, one past the last facing, and 6 is one past the
  // last wall side, so both give nothing.
  EXPECT_EQ(dir_to_facedir({1, 0, 1}), 0);
  EXPECT_EQ(dir_to_facedir({0, -5, 1}, true), 4);
  EXPECT_EQ(facedir_to_dir(33), (NodePos{1, 0, 0}));
  EXPECT_FALSE(facedir_to_dir(56));
  EXPECT_FALSE(wallmounted_to_dir(6));
  EXPECT_EQ(inventorycube("a^b"), "[inventorycube{a&b{a&b{a&b");
}

using NodeDrops = Builtin;

TEST_F(NodeDrops, FollowTheTableTheToolAndTheColour) {
  // Entries are tried in order until two have been granted; an entry counts once even if it gives
  // several items. A tool name with "~" matches any part of the tool's name, others must match in
  // full. The first entry has a chance of one in two billion, so it is as good as never granted.
  const DropTable table{
      .max_items = 2,
      .items = {{.items = {"never"}, .rarity = 2e9},
                {.items = {"cut"}, .tools = Names{"~shears", "knife"}},
                {.items = {"tinted"}, .inherit_color = true},
                {.items = {"rest", "more"}}},
  };
  core().register_node(":bush", {.paramtype2 = ParamType2::colorfacedir, .drop = table});
  core().register_node(":tile", {.paramtype2 = ParamType2::colorfacedir});
  const Node bush = core().content.node("bush", 70);
  const std::string tinted = itemstring_with_palette(core().stack("tinted"), 64);

  // The shears get "cut" and "tinted", which uses up the limit. "knife_2" is not "knife", so that
  // entry is skipped and the last one, with its two items, is reached. Of param2 70 the upper
  // three bits are the colour, hence 64.
  EXPECT_THAT(get_node_drops(core(), bush, "old:shears_2"), ElementsAre("cut", tinted));
  EXPECT_THAT(get_node_drops(core(), bush, "knife_2"), ElementsAre(tinted, "rest", "more"));
  EXPECT_THAT(get_node_drops(core(), core().content.node("tile", 70)),
              ElementsAre(itemstring_with_palette(core().stack("tile"), 64)));
  // A name that was never registered still drops itself, so digging such a node loses nothing.
  EXPECT_THAT(get_node_drops(core(), core().content.node("gone:node")), ElementsAre("gone:node"));
}

}  // namespace
}  // namespace loam
