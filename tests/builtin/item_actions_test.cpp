/*
 * Plays out what happens to items and nodes in a world without a screen, from placing, digging and
 * eating to dying, throwing, falling and lying on the ground. The fixture has register_content run
 * as the loaded module; a test then lays out nodes, lets alice act, moves time on with step or
 * wait, and reads back node names, stacks, dropped items, sounds or messages. The module is run
 * when the world starts, so a test that needs another one picks it before it first touches the map
 * or a player.
 */
#include "builtin/game/eating.h"
#include "builtin/game/falling.h"
#include "builtin/game/item_entity.h"
#include "builtin/game/item_looks.h"
#include "builtin/game/throwing.h"
#include "dropondie/dropondie.h"
#include "drops/drops.h"
#include "engine/headless/world.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

void register_content(Core& core) {
  const Groups soft = {{"dig_immediate", 3}};
  core.register_node("test:rock", {.groups = soft});
  core.register_node("test:hard", {.groups = {{"cracky", 1}}});
  core.register_node("test:sand", {.groups = soft.with({{"falling_node", 1}})});
  core.register_node("test:raft", {.groups = {{"falling_node", 1}, {"float", 1}}});
  // The level of 8 matters to the piling test, where one layer landing on another has to add up to
  // 16.
  core.register_node(
      "test:layer",
      {.paramtype2 = ParamType2::leveled, .leveled = 8, .buildable_to = true, .groups = {{"falling_node", 1}}});
  core.register_node("test:grass", {.walkable = false, .buildable_to = true});
  // In this param type the low three bits of param2 hold the side the torch hangs on and the upper
  // five its colour, so 66 means colour 64 on side 2.
  core.register_node("test:torch",
                     {.paramtype2 = ParamType2::colorwallmounted, .walkable = false, .groups = {{"attached_node", 1}}});
  core.register_node("test:web", {.walkable = false, .groups = {{"attached_node2", 1}}});
  core.register_node("test:lava", {.walkable = false, .groups = {{"lava", 1}}});
  core.register_node("test:pond",
                     {.walkable = false, .buildable_to = true, .liquidtype = LiquidType::source, .liquid_range = 0});
  // It flows so slowly that it lies as put for the length of a test.
  core.register_node("test:stream", {.walkable = false,
                                     .buildable_to = true,
                                     .liquidtype = LiquidType::flowing,
                                     .liquid_viscosity = 1000,
                                     .liquid_range = 0});
  // The drop is one stack of two, so the tone written to drops[0] covers both bells even after a
  // module has split the stack into single items.
  core.register_node("test:bell",
                     {
                         .paramtype2 = ParamType2::facedir,
                         .groups = soft,
                         .drop = "test:bell 2",
                         .on_rightclick = [&core](auto...) { return core.players.chat_send_all("ding"), HandResult(); },
                         .preserve_metadata = [](NodePos, Node, const Fields& fields,
                                                 auto& drops) { drops[0].set_meta("tone", fields.at("tone")); },
                     });
  // Two uses make each dig cost half of the full wear of 65536, which is 32768. The maxlevel of 0
  // matches test:hard, which has no level group, so the number of uses is not multiplied.
  core.register_tool("test:pick",
                     {
                         .tool_capabilities =
                             ToolCapabilities{.groupcaps = {{"cracky", {.times = {{1, 1}}, .uses = 2, .maxlevel = 0}}}},
                         .sound = {"snap"},
                     });
  core.register_craftitem("test:soup", {.on_use = item_eat(core, 3, "test:rock")});
  // A loss of 30 exceeds the full health of 20, so one bite kills.
  core.register_craftitem("test:bane", {.on_use = item_eat(core, -30)});
}

/// The built-in layer with a little content, and a floor at y = 0.
class Playground : public Scene {
 protected:
  Playground() {
    loads_game = false;
    test_module = register_content;
  }

  // Replaces the module set by the constructor, so it has to be called before the world starts.
  // The content comes first, then drops, then dropondie.
  void with_drop_modules() {
    test_module = [](Core& core) { register_content(core), drops::load(core), dropondie::load(core); };
  }
  // Reaches to z = -12 so that it also lies under alice, who starts at (0,1,-8).
  void lay_floor() { fill({-8, 0, -12}, {8, 0, 8}, "test:rock"); }
  // The spawn result is dereferenced without a check, so use this only while the world accepts
  // spawns.
  ItemEntity& drop(std::string_view item, Vec3 pos) { return *spawn_item(core(), pos, item); }
};

using Placing = Playground;

// The torch goes to the west of the rock, so its support lies towards +x, which is side 2. The
// palette index 70 is 64 + 6; the colour part 64 is kept and the low bits are replaced, giving 64
// + 2.
TEST_F(Placing, ChoosesTheCellTheFacingAndTheColour) {
  put({0, 0, 0}, "test:rock");
  alice.wield(itemstring_with_palette(core().stack("test:torch 2"), 70));
  alice.click({0, 0, 0}, {-1, 0, 0});
  EXPECT_EQ(node_at({-1, 0, 0}).param2, 64 + 2);
  EXPECT_EQ(alice->get_wielded_item().count(), 1);

  // Grass can be built over, so the bell takes its cell instead of the one next to it. From
  // (9,1,1) the way to the bell is mostly -x, which is facedir 3.
  put({0, 1, 0}, "test:grass");
  alice.move({9, 1, 1});
  alice.wield("test:bell");
  alice.click({0, 1, 0});
  EXPECT_EQ(name_at({0, 1, 0}), "test:bell");
  EXPECT_EQ(node_at({0, 1, 0}).param2, 3);
  EXPECT_THAT(log, Contains("action: alice places node test:bell at (0,1,0)"));
}

TEST_F(Placing, IsRefusedWithoutSupportRoomOrRight) {
  fill({0, 0, 0}, {0, 1, 0}, "test:rock");
  protect({5, 0, 0}, {5, 0, 0});
  Names violations;
  core().register_on_protection_violation([&](NodePos, std::string_view name) { violations.emplace_back(name); });
  // The torch has no neighbour to hang on, the sand aims at a cell filled with rock, and the last
  // rock aims at protected ground. The stack has to stay in hand in each case.
  for (const auto& [item, pos] :
       {std::pair{"test:torch", NodePos{3, 5, 0}}, {"test:sand", {0, 1, 0}}, {"test:rock", {5, 0, 0}}}) {
    alice.place(item, pos);
    EXPECT_EQ(alice.wielded(), item);
    EXPECT_NE(name_at(pos), item);
  }
  // A single entry shows that the first two refusals are not reported as protection violations.
  EXPECT_THAT(violations, ElementsAre("alice"));

  alice.grant("protection_bypass");
  alice.place("test:rock", {5, 0, 0});
  EXPECT_EQ(name_at({5, 0, 0}), "test:rock");
}

// Placing into the cell above the bell means clicking the bell itself, so its hook answers and the
// rock is not placed. Sneaking skips the hook and the same click builds.
TEST_F(Placing, ANodeWithARightClickHookTakesTheClickUnlessOneSneaks) {
  put({0, 0, 0}, "test:bell");
  alice.place("test:rock", {0, 1, 0});
  EXPECT_THAT(alice.heard(), Contains("ding"));
  EXPECT_EQ(name_at({0, 1, 0}), "air");
  alice.client().hold({.sneak = true});
  alice.place("test:rock", {0, 1, 0});
  EXPECT_EQ(name_at({0, 1, 0}), "test:rock");
}

using Digging = Playground;

TEST_F(Digging, WearsTheToolUntilItBreaks) {
  fill({0, 0, 0}, {1, 0, 0}, "test:hard");
  alice.wield("test:pick");
  alice.dig({0, 0, 0});
  EXPECT_EQ(alice.wielded(), "test:pick 1 32768");
  alice.dig({1, 0, 0});
  EXPECT_EQ(alice.wielded(), "");
  EXPECT_THAT(sounds, Contains("snap"));
  // Outside creative mode what is dug lands in the world as item entities; the creative test below
  // finds it in the inventory instead.
  EXPECT_THAT(dropped_items(), ElementsAre("test:hard", "test:hard"));
}

TEST_F(Digging, InACreativeWorldFillsTheInventoryAndSparesTheTool) {
  set("creative_mode", "true");
  put({0, 0, 0}, "test:hard");
  alice.wield("test:pick");
  alice.dig({0, 0, 0});
  EXPECT_THAT(alice.stacks(), ElementsAre("test:pick", "test:hard"));
}

// The bell's stack of two must come out as two entities that do not merge again, although they are
// alike. Once collected they do stack, and a count of 2 shows that neither was taken twice.
TEST_F(Digging, ScatteredSingleDropsKeepTheirMetadataStayApartAndAreCollectedOnce) {
  singleplayer = true;
  with_drop_modules();
  lay_floor();
  put({0, 1, 0}, "test:bell");
  meta_at({0, 1, 0}).set_string("tone", "low");
  alice.dig({0, 1, 0});
  step(5);
  EXPECT_THAT(dropped_items(), ElementsAre(R"(test:bell 1 0 "tone"="low")", R"(test:bell 1 0 "tone"="low")"));

  // The floor node at y = 0 ends at 0.5, so alice stands right on it, within reach of both items.
  alice.move({0, 0.5, 0});
  wait(2);
  EXPECT_THAT(alice.stacks(), ElementsAre(R"(test:bell 2 0 "tone"="low")"));
  EXPECT_THAT(dropped_items(), IsEmpty());
}

using Eating = Playground;

// One of two soups is eaten, so the other keeps its slot and the rock left in exchange needs a
// slot of its own.
TEST_F(Eating, HealsAndLeavesTheReplacement) {
  alice->set_hp(10);
  alice.wield("test:soup 2");
  alice.use();
  EXPECT_EQ(alice->get_hp(), 13);
  EXPECT_THAT(alice.stacks(), ElementsAre("test:soup", "test:rock"));
}

TEST_F(Eating, WithoutDamageIsAllShow) {
  set("enable_damage", "false");
  alice.wield("test:soup");
  alice.use();
  EXPECT_EQ(alice.wielded(), "test:soup");
  EXPECT_THAT(sounds, Contains("player_eat"));
}

using Dying = Playground;

// The bane kills while it is still being used. One of the five is eaten and four are scattered;
// they must not also be put back into the hand, which the empty inventory shows. The sand in the
// crafting grid proves that lists other than the main one are emptied too.
TEST_F(Dying, ScattersTheInventoryOnceAndShowsTheDeathForm) {
  with_drop_modules();
  alice->get_inventory().set_stack("craft", 4, core().stack("test:sand 3"));
  alice.wield("test:bane 5");
  alice.use();
  EXPECT_THAT(dropped_items(), ElementsAre("test:bane 4", "test:sand 3"));
  EXPECT_THAT(alice.stacks(), IsEmpty());
  EXPECT_THAT(alice.heard(), UnorderedElementsAre("last known coords were (0,1,-8)", "You died."));
  EXPECT_EQ(forms.back().name, "bultin:death");
  EXPECT_EQ(forms.back().text,
            "size[11,5.5]bgcolor[#320000b4;true]label[5,2;You died.]button_exit[3.5,3;4,0.5;btn_respawn;Respawn]");

  set("static_spawnpoint", "3,4,5");
  // The spawn point was changed while the world was running, so it has to be looked up at the
  // respawn and not remembered from the start.
  alice.client().respawn();
  EXPECT_EQ(alice->get_hp(), 20);
  EXPECT_EQ(alice->get_pos(), (Vec3{3, 4, 5}));
}

// Covers both ways out of the inventory, dropping by hand and dying. A stack may leave its slot
// only if its entity could be made, or the items would be lost.
TEST_F(Dying, WhatCannotBeSpawnedStaysInItsSlot) {
  with_drop_modules();
  alice.wield("test:rock 5");
  world().refuse_spawns(true);
  alice.client().drop({});
  alice->set_hp(0);
  EXPECT_THAT(alice.stacks(), ElementsAre("test:rock 5"));
}

TEST_F(Dying, InACreativeWorldKeepsEverythingAndIsToldNothing) {
  with_drop_modules();
  set("creative_mode", "true");
  alice.wield("test:rock 5");
  alice->set_hp(0);
  EXPECT_THAT(alice.stacks(), ElementsAre("test:rock 5"));
  EXPECT_THAT(dropped_items(), IsEmpty());
  EXPECT_THAT(alice.heard(), ElementsAre("You died."));
}

using Throwing = Playground;

// Bob stands six nodes from alice along z and is reached within a second. The second item has
// neither speed nor pull, so nothing but its age can end it: it is there at 19.9 seconds and gone
// at 20.1. Finding exactly one entity also shows that the first was removed on impact.
TEST_F(Throwing, HitsTheFirstThingInItsWayOrIsGoneAfterTwentySeconds) {
  bob.move({0, 1, -2});
  std::string hit_name;
  item_throw(core(), "test:rock", &alice.player(),
             {.on_impact = [&](Player*, Vec3, Vec3, Object* hit) { hit_name = player_name(hit); }});
  wait(1);
  EXPECT_EQ(hit_name, "bob");

  set("movement_gravity", "0");
  item_throw(core(), "test:rock", &alice.player(), {.speed = 0, .accel = 0});
  wait(19.9);
  EXPECT_THAT(entities("__builtin:throwing_item"), SizeIs(1));
  wait(0.2);
  EXPECT_THAT(entities("__builtin:throwing_item"), IsEmpty());
}

using DroppedItems = Playground;

// Two stacks of 30 make 60 and fit into one of 64; 30 and 40 would make 70 and stay apart; the
// bells differ in metadata. Each pair gets its own x, so pairs do not mix, and the wait lets the
// first item settle before the second arrives.
TEST_F(DroppedItems, MergeOnlyWhenAlikeAndWithinOneStack) {
  lay_floor();
  const std::pair<const char*, const char*> pairs[] = {
      {"test:rock 30", "test:rock 30"}, {"test:sand 30", "test:sand 40"}, {"test:bell", R"(test:bell 1 0 "x")"}};
  double x = 0;
  for (const auto& [resting, arriving] : pairs) {
    drop(resting, {x += 2, 1, 0});
    wait(2);
    drop(arriving, {x, 2, 0});
  }
  wait(2);
  // The list is ordered by item string, not by the order of the drops.
  EXPECT_THAT(dropped_items(),
              ElementsAre("test:bell", R"(test:bell 1 0 "x")", "test:rock 60", "test:sand 30", "test:sand 40"));
}

TEST_F(DroppedItems, MadeInOneStepStayApartUntilOneAbsorbsAnother) {
  lay_floor();
  bool made = false;
  core().register_globalstep([&](double) {
    // The exchange lets the first step alone make the pair; without it each step would add two
    // more.
    if (!std::exchange(made, true)) drop("test:rock", {0, 1, 0}), drop("test:rock", {0, 1, 0});
  });
  wait(1);
  EXPECT_THAT(dropped_items(), ElementsAre("test:rock", "test:rock"));
  // A third item, made outside that step, sets off the merging, and the pair ends up in the same
  // stack with it.
  drop("test:rock", {0, 1, 0});
  wait(1);
  EXPECT_THAT(dropped_items(), ElementsAre("test:rock 3"));
}

// An item at rest must notice that its support is gone. The rock is swapped for air, the item
// falls from y = 1 to the lava at y = -3 and burns, leaving smoke.
TEST_F(DroppedItems, WakeWhenTheGroundGoesAndBurnInLava) {
  put({0, 0, 0}, "test:rock");
  put({0, -3, 0}, "test:lava");
  const Object& item = drop("test:rock", {0, 1, 0}).object();
  wait(2);
  EXPECT_EQ(item.get_velocity(), Vec3{});
  put({0, 0, 0}, "air");
  wait(2);
  EXPECT_THAT(dropped_items(), IsEmpty());
  EXPECT_THAT(particles, ElementsAre("item_smoke.png"));
}

TEST_F(DroppedItems, DriftDownstreamInFlowingLiquid) {
  lay_floor();
  // The low bits of param2 are the liquid level, and liquid runs from high to low. Along x the
  // levels are 7, 6, 5, so the drift is towards +x; along z they are 5, 6, 7, so it is towards -z.
  // The gap at x = 3 keeps the two runs from touching.
  for (int i = 0; i < 3; ++i) {
    put({i, 1, 0}, "test:stream", 7 - i);
    put({4, 1, i}, "test:stream", 5 + i);
  }
  const Object& along_x = drop("test:rock", {1, 1, 0}).object();
  const Object& along_z = drop("test:sand", {4, 1, 1}).object();
  const auto drift = [](const Object& item) { return Vec3{item.get_velocity().x, 0, item.get_velocity().z}; };
  step();
  EXPECT_EQ(drift(along_x), (Vec3{1, 0, 0}));
  EXPECT_EQ(drift(along_z), (Vec3{0, 0, -1}));
}

TEST_F(DroppedItems, AndFallingNodesAreGoneAtTheBottomOfTheMap) {
  const Vec3 bottom{0, -MAP_LIMIT, 0};
  alice.move(bottom + Vec3{0, 0, -8});
  drop("test:rock", bottom.raised(2));
  spawn("__builtin:falling_node", bottom.raised(3), "test:sand");
  wait(3);
  EXPECT_THAT(dropped_items(), IsEmpty());
  EXPECT_THAT(entities("__builtin:falling_node"), IsEmpty());
}

// The item starts in the middle of a solid cube with a single opening at (1,0,0), so that is the
// one way out. The rock below the opening then holds it there.
TEST_F(DroppedItems, LeaveASolidNode) {
  fill({-1, -1, -1}, {1, 1, 1}, "test:rock");
  put({1, 0, 0}, "air");
  const Object& item = drop("test:rock", {0, 0, 0}).object();
  wait(1);
  EXPECT_EQ(to_node(item.get_pos()), (NodePos{1, 0, 0}));
}

TEST_F(DroppedItems, AgeWhileUnloadedAndExpire) {
  set("item_entity_ttl", "200");
  lay_floor();
  spawn("__builtin:item", {0, 1, 0}, "test:sand 2");
  // The time away must come to more than 20 seconds and less than 200, so that this item passes
  // its limit and the fresh sand does not.
  drop("test:rock", {2, 1, 0}).age = 180;
  unload_and_return();
  step();
  EXPECT_THAT(dropped_items(), ElementsAre("test:sand 2"));
}

TEST_F(DroppedItems, LastSixHundredSecondsUnlessTheirTimeIsZeroOrLess) {
  const struct {
    const char* time_to_live;
    double age;
    bool lasts;
  } cases[] = {{"", 599, true}, {"", 601, false}, {"0", 1e6, true}, {"-1", 1e6, true}};
  // An empty setting falls back to 600 seconds, so 599 and 601 lie on either side of the limit,
  // while 0 and -1 switch expiry off. A survivor is removed at the end so that it cannot be
  // counted in the next case.
  for (const auto& [time_to_live, age, lasts] : cases) {
    set("item_entity_ttl", time_to_live);
    restart();
    lay_floor();
    drop("test:rock", {0, 1, 0}).age = age;
    step();
    EXPECT_EQ(dropped_items().size(), lasts ? 1 : 0) << '"' << time_to_live << "\" " << age;
    for (Object* item : entities("__builtin:item")) item->remove();
    step();
  }
}

TEST_F(DroppedItems, AreCollectedWhileItemCollectionIsOnInAnyOfItsWords) {
  const std::pair<const char*, bool> cases[] = {{"Y", true},  {"yes", true}, {"TRUE", true},   {"2", true},
                                                {"n", false}, {"No", false}, {"False", false}, {"0", false}};
  for (const auto& [word, collects] : cases) {
    set("item_collection", word);
    restart();
    lay_floor();
    // Stacks are compared before and after because rocks collected in an earlier case may still be
    // in the inventory.
    const Names before = alice.stacks();
    drop("test:rock", alice->get_pos().raised(1));
    wait(1);
    EXPECT_EQ(alice.stacks() != before, collects) << word;
    for (Object* item : entities("__builtin:item")) item->remove();
    step();
  }
}

TEST_F(DroppedItems, APunchTakesWhatFitsAndOneWithoutPocketsDestroys) {
  lay_floor();
  // Fills 35 slots with 64 and the last with 60, so four of the ten rocks fit and six stay in the
  // entity. Slots count from 0, which makes 35 the last.
  alice->get_inventory().add_item("main", concat("test:rock ", 36 * 64 - 4));
  ItemEntity& punched = drop("test:rock 10", {0, 1, -6});
  alice.punch(punched.object());
  EXPECT_EQ(alice->get_inventory().get_stack("main", 35).count(), 64);
  EXPECT_EQ(punched.itemstring(), "test:rock 6");

  // The hitter is itself an item and has no inventory, so the punched stack is destroyed with its
  // six rocks instead of being handed over.
  const ItemEntity& hitter = drop("test:sand", {2, 1, -6});
  punched.object().punch({.hitter = &hitter.object()});
  EXPECT_THAT(dropped_items(), ElementsAre("test:sand"));
}

TEST_F(DroppedItems, TheMagnetCollectsWithoutTheBuiltInCollection) {
  set("item_collection", "false");
  with_drop_modules();
  lay_floor();
  drop("test:rock 3", alice->get_pos().raised(1));
  wait(2);
  EXPECT_THAT(alice.stacks(), ElementsAre("test:rock 3"));
  EXPECT_THAT(dropped_items(), IsEmpty());
}

// There is room for 14, so the ten rocks are claimed. The callback then adds 8, leaving room for 6
// at the pick-up, and 4 must stay on the ground instead of being lost.
TEST_F(DroppedItems, KeepWhatDoesNotFit) {
  singleplayer = true;
  lay_floor();
  const InvRef pockets = alice->get_inventory();
  pockets.add_item("main", concat("test:rock ", 36 * 64 - 14));
  ItemEntity& claimed = drop("test:rock 10", alice->get_pos().raised(0.5));
  claimed.age = 1;
  // Between the claim and the pick-up.
  core().register_playerstep([&](double, auto) { pockets.add_item("main", "test:rock 8"); }, true);
  step();
  EXPECT_EQ(pockets.get_stack("main", 35).count(), 64);
  EXPECT_THAT(dropped_items(), ElementsAre("test:rock 4"));
}

using Falling = Playground;

TEST_F(Falling, AColumnComesDownWithItsMetadataAndCrushesWhatIsInTheWay) {
  lay_floor();
  put({0, 1, 0}, "test:torch", 1);
  put({0, 3, 0}, "test:rock");
  fill({0, 4, 0}, {0, 6, 0}, "test:sand");
  meta_at({0, 6, 0}).set_string("mark", "top");
  alice.dig({0, 3, 0});
  EXPECT_THAT(entities("__builtin:falling_node"), SizeIs(3));
  // Three steps leave the column in mid-air, so node and metadata have to survive being saved and
  // loaded. The order must hold as well: the mark goes from the top at y = 6 to y = 3.
  step(3);
  restart();
  wait(3);
  for (int y = 1; y <= 4; ++y) EXPECT_EQ(name_at({0, y, 0}), y <= 3 ? "test:sand" : "air");
  EXPECT_EQ(meta_at({0, 3, 0}).get_string("mark"), "top");
  EXPECT_THAT(dropped_items(), Contains(StartsWith("test:torch")));
}

// At x = 0 sand sinks through the pond to y = 1; at x = 1 the raft floats and rests on top at y =
// 2; at x = 2 the layers join to 8 + 8; at x = 3 the sand may not settle on protected ground and
// becomes an item.
TEST_F(Falling, SinksFloatsPilesUpOrBreaksOnProtectedGround) {
  lay_floor();
  fill({0, 1, 0}, {1, 1, 0}, "test:pond");
  put({2, 1, 0}, "test:layer");
  protect({3, 1, 0}, {3, 1, 0});
  int x = 0;
  for (const char* node : {"test:sand", "test:raft", "test:layer", "test:sand"}) alice.place(node, {x++, 4, 0});
  wait(2);
  EXPECT_EQ(name_at({0, 1, 0}), "test:sand");
  EXPECT_EQ(name_at({1, 2, 0}), "test:raft");
  EXPECT_EQ(core().map.get_node_level({2, 1, 0}), 16);
  EXPECT_THAT(dropped_items(), ElementsAre("test:sand"));
}

// The torch hangs on side 2, the rock, and drops with it. Both webs lose the rock as well, but the
// one at (0,0,1) still touches test:hard and stays.
TEST_F(Falling, AttachedNodesDropWithTheirSupport) {
  put({0, 0, 0}, "test:rock");
  put({-1, 0, 0}, "test:torch", 2);
  put({1, 0, 0}, "test:web");
  put({0, 0, 1}, "test:web");
  put({0, 0, 2}, "test:hard");
  alice.dig({0, 0, 0});
  EXPECT_THAT(dropped_items(), ElementsAre("test:rock", StartsWith("test:torch"), "test:web"));
  EXPECT_EQ(name_at({0, 0, 1}), "test:web");
}

TEST_F(Falling, ARefusedSpawnLeavesTheNodeAndAnEmptyEntityGoes) {
  // This entity carries no node and must be made before spawns are refused. It removes itself
  // within the step, while the sand, which could not turn into an entity, stays as a node.
  spawn("__builtin:falling_node", {0, 5, 0});
  world().refuse_spawns(true);
  alice.place("test:sand", {0, 3, 0});
  step();
  EXPECT_EQ(name_at({0, 3, 0}), "test:sand");
  EXPECT_THAT(entities("__builtin:falling_node"), IsEmpty());
}

TEST_F(Falling, OneSavedInAnOlderFormFallsOnWithItsNode) {
  lay_floor();
  // The saved state may be a bare node name, a table describing the node, or a table with node and
  // metadata. These strings stand for stored data, so they have to stay readable as they are.
  const char* saved[] = {
      "test:sand",
      R"(return {name = "test:sand"})",
      R"(return {node = {name = "test:sand"}, meta = {fields = {mark = "kept"}, inventory = {}}})",
  };
  for (int x = 0; x < std::ssize(saved); ++x) spawn("__builtin:falling_node", Vec3(NodePos{x, 3, 0}), saved[x]);
  wait(2);
  for (int x = 0; x < std::ssize(saved); ++x) EXPECT_EQ(name_at({x, 1, 0}), "test:sand") << saved[x];
  EXPECT_EQ(meta_at({2, 1, 0}).get_string("mark"), "kept");
}

using StatusBarsShown = Playground;

TEST_F(StatusBarsShown, FollowHealthAndBreath) {
  const auto bars = [&] {
    Names shown;
    for (const auto& [id, element] : alice.client().hud()) shown.push_back(concat(element.text, ' ', element.number));
    return shown;
  };
  alice->set_hp(7);
  alice->set_breath(10);
  EXPECT_THAT(bars(), ElementsAre("heart.png 7", "bubble.png 20"));
  // A breath of 10 still shows the bar, drawn as 20 halves, and 11 hides it. A breath of 0 must
  // show an empty bar, not a missing one.
  alice->set_breath(11);
  EXPECT_THAT(bars(), ElementsAre("heart.png 7"));
  alice->set_breath(0);
  EXPECT_THAT(bars(), ElementsAre("heart.png 7", "bubble.png 0"));
  // With its flag off the heart element is no longer updated, so it keeps 7 although health is 5,
  // while the bubble element is taken away.
  alice->hud_set_flags({.healthbar = false, .breathbar = false});
  alice->set_hp(5);
  EXPECT_THAT(bars(), ElementsAre("heart.png 7"));
  set("enable_damage", "false");
  restart();
  EXPECT_THAT(bars(), IsEmpty());
}

}  // namespace
}  // namespace loam
