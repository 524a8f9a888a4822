/*
 * Feeds command lines to a console over a game server and compares the answers with the expected
 * text. A fixture rebuilds server and console on request while the in-memory storage lives on, so
 * a test can restart the world and look at what was saved. Answers collect in one string stream
 * that holds just the latest run; lines indented by two spaces are for people and are kept from
 * what a script sees. Refusals leave the exit code at 0, while errors turn it to 1.
 */
#include "server/console.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/headless/settings_store.h"
#include "engine/headless/storage/storage.h"
#include "server/typing.h"
#include "server/verbs/verbs.h"
#include "tests/fixture/test_world.h"

namespace loam {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Member order matters: console is made from server, and server from output, settings and storage,
// so destruction in reverse order takes each user down before what it was given.
class ConsoleLines : public testing::Test {
 protected:
  /// Starts the world, or starts it again from its last save, with alice as the current player and empty-handed.
  void start(ConsoleOptions options = {}, bool verbose = false, std::string_view more_settings = "") {
    // The console goes before the server it was built on, and both before output is replaced,
    // since both were given it.
    console.reset();
    server.reset();
    output.emplace(printed, printed, verbose);
    settings.read(
        concat("mg_name = singlenode\nactive_block_range = 1\nmobs_spawn = false\nname = alice\n", more_settings),
        "test");
    server.emplace(headless::WorldOptions{folder.path(""), default_game_path(), false, 1}, settings, storage, *output);
    console.emplace(*server, *output, std::move(options));
    console->start();
    run("join alice");
    // Items that came back with a saved player, or were given on joining, would otherwise upset
    // the slots that tests expect.
    console->player().get_inventory().clear("main");
  }

  void SetUp() override { start(); }

  /// What a script sees in answer: output and errors, without the lines for people.
  Names run(std::string_view lines) {
    printed.str("");
    for (const std::string& line : split(lines, "\n")) console->run(line);
    Names seen = split(printed.str(), "\n");
    std::erase_if(seen, [](const std::string& line) { return line.starts_with("  "); });
    return seen;
  }

  TestWorld folder;
  std::ostringstream printed;
  std::optional<Output> output;
  headless::SettingsStore settings;
  headless::Storage storage{headless::Storage::IN_MEMORY};
  std::optional<GameServer> server;
  std::optional<Console> console;
};

TEST_F(ConsoleLines, APlayerCraftsBuildsAndStores) {
  run("fill -2,-1,-2 2,-1,2 default:stone\nmove 1,0");
  console->player().get_inventory().add_item("main", "default:tree 3");
  // One trunk of three becomes four planks: 3 - 1 = 2 stay in the first slot.
  EXPECT_THAT(run("craft default:tree\ninv"), ElementsAre("slot main:1 default:tree 2", "slot main:2 default:wood 4"));
  // Placing on the +x face of 2,-1,0 fills 3,-1,0, and from x 1 the term ~2 names the same node, 1
  // + 2 = 3. Radius 1 around the player covers x 0 to 2 and z -1 to 1 of the floor, so 3 by 3 = 9
  // stones.
  EXPECT_THAT(run("wield default:wood\nplace 2,-1,0 +x\nnode ~2,~-1,~\nfind default:wood\nfind group:stone 1"),
              ElementsAre("node 3,-1,0 default:wood param2=0 light=0", "found 1 3,-1,0", "found 9 1,-1,0"));

  run("fill 0,0,2 default:chest\nput main:1 0,0,2/main:5 1");
  EXPECT_THAT(run("inv 0,0,2"), ElementsAre("slot main:5 default:tree"));
  EXPECT_THAT(run("wield 1\ndrop\nobjects"), ElementsAre(AllOf(StartsWith("object #"), EndsWith(" default:tree"))));
  // Coordinates are rounded to three decimals, and -0.0001 comes out as 0, not -0.
  EXPECT_THAT(run("move 0.12345,-0.0001,100\nme"), Contains("prop pos: 0.123,0,100"));
  EXPECT_THAT(run("node 0,900,0"), ElementsAre("node 0,900,0 air param2=0 light=-"));
  EXPECT_EQ(console->finish(), 0);
}

TEST_F(ConsoleLines, AnEmptyInventoryIsSaidToBeEmptyOnlyToPeople) {
  run("fill 0,0,2 default:chest");
  EXPECT_THAT(run("inv\ninv 0,0,2"), IsEmpty());
  // The same output seen whole: run dropped both lines for their indent, so a script gets nothing
  // for an empty inventory.
  EXPECT_EQ(printed.str(), "  the inventory is empty\n  the inventory is empty\n");

  console->player().get_inventory().add_item("main", "default:tree");
  EXPECT_THAT(run("inv"), ElementsAre("slot main:1 default:tree"));
  EXPECT_THAT(printed.str(), Not(HasSubstr("empty")));
}

TEST_F(ConsoleLines, APatternGoesOnlyOnTheCraftingGridThatTheOpenFormShows) {
  // Slashes part the rows, commas the cells, and - is an empty cell: 3 + 2 + 3 = 8 planks around a
  // hole.
  const std::string chest =
      "craft default:wood,default:wood,default:wood/default:wood,-,default:wood/"
      "default:wood,default:wood,default:wood";
  const std::string too_large = "refused: the pattern needs a 3 by 3 grid; the inventory form shows 2 by 2";
  run("fill -1,-1,-1 3,-1,1 default:stone\nmove 0,0");
  console->player().get_inventory().add_item("main", "default:wood 20");
  EXPECT_THAT(run(chest + "\ninv"),
              ElementsAre(too_large + "; a workbench shows 3 by 3", "slot main:1 default:wood 20"));
  EXPECT_THAT(run("craft default:wood,default:wood/default:wood,default:wood\ninv"),
              ElementsAre("slot main:1 default:wood 16", "slot main:2 default:workbench"));

  // The workbench lands on top of 1,-1,0, at 1,0,0, and clicking it opens the form whose grid fits
  // the pattern refused above. 16 - 8 = 8 planks stay, and the chest takes the slot that the
  // workbench left.
  run("wield default:workbench\nplace 1,-1,0\nclick 1,0,0");
  EXPECT_THAT(run(chest + "\ninv"), ElementsAre("slot main:1 default:wood 8", "slot main:2 default:chest"));
  run("submit main quit=true");
  EXPECT_THAT(run(chest), ElementsAre(StartsWith(too_large)));

  run("fill 2,0,0 default:chest\nclick 2,0,0");
  EXPECT_THAT(run("craft default:wood"), ElementsAre("refused: the pattern needs a 1 by 1 grid; form 2,0,0 shows no "
                                                     "crafting grid; the inventory form shows 2 by 2 once that form "
                                                     "is closed"));
  // A craft without a pattern gets an answer of its own, not one about the grid. Once the form is
  // closed, two planks go, 8 - 2 = 6, for four sticks.
  EXPECT_THAT(run("craft\nsubmit 2,0,0 quit=true\ncraft default:wood/default:wood\ninv"),
              ElementsAre("refused: no such recipe", "slot main:1 default:wood 6", "slot main:2 default:chest",
                          "slot main:3 default:stick 4"));
}

TEST_F(ConsoleLines, ACreativePageShowsNoCraftingGrid) {
  console->player().get_inventory().add_item("main", "default:tree");
  run("/grantme creative\nwait 0.1");
  EXPECT_THAT(run("craft default:tree\ninv"), ElementsAre("refused: the pattern needs a 1 by 1 grid; the inventory "
                                                          "form shows no crafting grid; a workbench shows 3 by 3",
                                                          "slot main:1 default:tree"));
}

TEST_F(ConsoleLines, ALineInErrorNamesWhatWasExpectedAndChangesNothing) {
  // Each line must give exactly one error that holds the fragment beside it: the nearest known
  // word for a misspelling, or the argument that could not be taken. Ranges count too: 256 is one
  // more than a byte holds.
  const std::pair<std::string, const char*> cases[] = {
      {"dgi 0,0,0", "did you mean dig?"},
      {"fill 0,0,0 default:stoen", "did you mean default:stone?"},
      {"fill 0,0,0 Stone", "did you mean default:stone?"},
      {"as alcie", "did you mean alice?"},
      {"hold snaek", "did you mean sneak?"},
      {"fill 0,0,0 default:stone 256", "PARAM2"},
      {"fill 0,0,0 default:stone 1 more", "the end of the line"},
      {"move nan,0,0", "POS"},
      {"move 1,,", "POS"},
      {"dig", "POS"},
      {"click 0,0,0 up", "FACE"},
      {"wait -1", "SECONDS"},
      {"wait 1e300", "SECONDS"},
      {"drop 0", "COUNT"},
      {"put main:0 main:1", "SLOT"},
      {"put main main:1", "SLOT"},
      {"inspect #99999999999999999999999", "#N"},
      {"inspect #", "#N"},
      {"craft ,/", "PATTERN"},
      {"submit - text=\"open", "closing quote"},
      {std::string(MAX_LINE_BYTES + 1, 'x'), "at most"},
  };
  for (const auto& [line, reason] : cases)
    EXPECT_THAT(run(line), ElementsAre(AllOf(StartsWith("error: line "), HasSubstr(reason)))) << line.substr(0, 40);
  // Several cases name 0,0,0 in a fill, so air there shows that a line in error does none of its
  // work, even when only a surplus word at the end is wrong.
  EXPECT_THAT(run("node 0,0,0"), ElementsAre(StartsWith("node 0,0,0 air")));
  EXPECT_EQ(console->finish(), 1);
}

TEST_F(ConsoleLines, WhatCannotBeDoneIsRefusedAndIsNoError) {
  // These lines are well formed but cannot be carried out, such as a fill of 60001 nodes a side,
  // about 2.2e14 in all, or a join by the player who is already there.
  for (const char* line : {"fill -30000,-30000,-30000 30000,30000,30000 air", "fill 0,1e30,0 air", "fill 0,0,0 ignore",
                           "punch #999", "punch bob", "wield 99", "wield default:stone", "move 5,5", "move 1e300,0",
                           "dig 1e300,0,0", "inv nowhere", "join alice", "respawn", "craft"})
    EXPECT_THAT(run(line), ElementsAre(StartsWith("refused: "))) << line;
  // A radius of 2000000000 is accepted and simply finds nothing, and so does ignore, though fill
  // refuses it.
  EXPECT_THAT(run("find default:stone 2000000000\nfind ignore 40"), ElementsAre("found 0", "found 0"));
  EXPECT_EQ(console->finish(), 0);
}

TEST_F(ConsoleLines, AnActionThatTheRulesDeclineSaysWhyAndChangesNothing) {
  start({}, false, "only_peaceful_mobs = true");
  // Each piece is an obstacle for a case below: stone at 2,0,3 where dirt would go, at -3,1,3
  // where a door's upper half would and at 0,0,-2 where a bed's second half would, a torch on the
  // dirt at 3,0,0, and carol's box around dirt and water.
  run("fill -4,-1,-4 4,-1,4 default:stone\nfill 2,0,3 3,0,3 default:stone\nfill 1,0,1 default:dirt\n"
      "fill 1,0,2 default:water_source\nfill -3,1,3 default:stone\nfill 0,0,-2 default:stone\n"
      "fill 3,0,0 default:dirt\nfill 3,1,0 default:torch\n"
      "protect 1,-1,1 1,1,2 carol");
  console->player().set_wielded_item(console->core.stack("doors:door_steel"));
  // alice places the steel door before bob joins, because it obeys its placer. From here on
  // console->player() is bob.
  run("place -3,-1,-3\njoin bob\nface 0 0");
  // The amounts let moves succeed in part: 63 cobble have room for one more in a stack of 64, so
  // of the 10 in main:4 one moves and 9 stay, and 5 dirt are fewer than the 10 asked for.
  const char* stacks[] = {"default:sword_steel", "default:dirt 5",      "default:cobble 63",   "default:cobble 10",
                          "mobs_monster:zombie", "farming:hoe_steel",   "bucket:bucket_empty", "doors:door_wood",
                          "beds:bed_bottom",     "default:pick_diamond"};
  console->player().get_inventory().clear("main");
  for (int slot = 0; slot < std::ssize(stacks); ++slot)
    console->player().get_inventory().set_stack("main", slot, console->core.stack(stacks[slot]));
  const Names before = run("inv\nfind default:dirt\nobjects");

  // The cases share one world and run in order, so those that hold sneak let go of it again. The
  // answer is compared whole: wield and hold must print nothing for scripts, and the refusal must
  // name the very node at fault, as 2,0,3 for the -x face of 3,0,3.
  const std::pair<const char*, const char*> cases[] = {
      {"put main:1 bob_armor/armor:1", "refused: nothing moved: bob_armor/armor:1 does not take default:sword_steel"},
      {"put main:1 main:1", "refused: nothing moved: that is the same slot"},
      {"wield default:dirt\nplace 3,0,3 -x", "refused: there is no room for Dirt: 2,0,3 holds Stone"},
      {"wield default:dirt\nplace 1,0,1", "refused: 1,1,1 is protected"},
      {"wield hand\ndig 1,0,1", "refused: 1,0,1 is protected"},
      {"wield mobs_monster:zombie\nclick 0,-1,0",
       "refused: no monster comes into this world while "
       "only_peaceful_mobs is on"},
      {"wield hand\nclick 0,-1,0", "refused: nothing comes of clicking Stone with the hand"},
      {"wield hand\nclick", "refused: nothing comes of clicking nothing with the hand"},
      {"wield farming:hoe_steel\nuse 0,-1,0", "refused: Stone cannot be tilled"},
      {"wield farming:hoe_steel\nuse 3,0,0 +x", "refused: Dirt cannot be tilled: 3,1,0 holds default:torch"},
      {"wield farming:hoe_steel\nuse 1,0,1", "refused: 1,0,1 is protected"},
      {"wield bucket:bucket_empty\nuse 1,0,2", "refused: 1,0,2 is protected"},
      // Inside the box, but what the rules give up for comes before protection.
      {"wield farming:hoe_steel\nuse 1,-1,2", "refused: Stone cannot be tilled"},
      {"wield default:sword_steel\nclick 1,-1,1", "refused: nothing comes of clicking Stone with Steel Sword"},
      {"wield mobs_monster:zombie\nclick 0,3,0", "refused: there is nothing to click at 0,3,0"},
      {"wield farming:hoe_steel\nuse 0,3,0", "refused: there is nothing to use Steel Hoe on at 0,3,0"},
      {"wield hand\nclick 1,0,2 +x", "refused: Water Source at 1,0,2 cannot be pointed at with the hand"},
      {"punch 0,3,0", "refused: there is nothing to punch at 0,3,0"},
      {"wield default:sword_steel\npunch alice", "refused: alice takes no damage while enable_damage is off"},
      {"wait 0.02", "refused: no time passes in 0.02 s; the least wait is 0.025 s, half a step of 0.05 s"},
      {"submit nosuch:form a=b", R"(refused: form "nosuch:form" is not open; no form is)"},
      {"submit 1,0,1 quit=true", R"(refused: form "1,0,1" is not open; no form is)"},
      {"inv 9,9,9", "refused: there is no inventory at 9,9,9"},
      // A door and a bed take two cells, and a steel door obeys only its placer.
      {"wield doors:door_wood\nplace -3,-1,3", "refused: there is no room for Wooden Door: -3,1,3 holds Stone"},
      {"wield beds:bed_bottom\nplace 0,-1,-3", "refused: there is no room for Bed: 0,0,-2 holds Stone"},
      {"wield default:sword_steel\nclick -3,0,-3", "refused: doors:door_steel_b_1 at -3,0,-3 is alice's"},
      {"wield default:dirt\nclick -3,1,-3", "refused: doors:door_steel_t_1 at -3,1,-3 is alice's"},
      {"wield default:pick_diamond\ndig -3,1,-3", "refused: doors:door_steel_t_1 at -3,1,-3 is alice's"},
      // Sneaking skips the door's right-click, but a door's item right-clicks all the same.
      {"wield default:sword_steel\nhold sneak\nclick -3,0,-3\nhold",
       "refused: nothing comes of clicking doors:door_steel_b_1 with Steel Sword"},
      {"wield doors:door_wood\nhold sneak\nclick -3,0,-3\nhold", "refused: doors:door_steel_b_1 at -3,0,-3 is alice's"},
  };
  for (const auto& [line, refusal] : cases) EXPECT_THAT(run(line), ElementsAre(refusal)) << line;
  EXPECT_EQ(run("wield 1\ninv\nfind default:dirt\nobjects"), before);

  // What does move stays moved.
  EXPECT_THAT(
      run("put main:2 main:12 10\nput main:4 main:3\ninv"),
      ElementsAre("refused: only 5 of 10 moved: there were no more",
                  "refused: only 1 of 10 moved: main:3 had room for no more", "slot main:1 default:sword_steel",
                  "slot main:3 default:cobble 64", "slot main:4 default:cobble 9", "slot main:5 mobs_monster:zombie",
                  "slot main:6 farming:hoe_steel", "slot main:7 bucket:bucket_empty", "slot main:8 doors:door_wood",
                  "slot main:9 beds:bed_bottom", "slot main:10 default:pick_diamond", "slot main:12 default:dirt 5"));
  const Names dropped = run("wield 12\ndrop 99\ninv");
  EXPECT_THAT(dropped, AllOf(Contains("refused: only 5 of 99 dropped: there were no more"),
                             testing::Not(Contains(HasSubstr("default:dirt")))));
  EXPECT_THAT(run("wait 0.025"), IsEmpty()) << "half a step rounds up to one";

  // Death is what the refusal names, with no word about the recipe or the grid.
  console->player().set_hp(0);
  EXPECT_THAT(run("craft default:cobble"), ElementsAre("refused: bob is dead"));
  EXPECT_EQ(console->finish(), 0);
}

TEST_F(ConsoleLines, StacksOfOneItemThatDifferInWearOrMetadataChangePlacesWithoutARefusal) {
  run("fill 0,0,2 default:chest");
  const auto stack = [&](std::string_view item, std::string_view meta = "") {
    ItemStack made = console->core.stack(item);
    made.set_meta("", meta);
    return made;
  };
  const ItemStack stacks[] = {stack("default:pick_steel 1 100"), stack("default:pick_steel 1 9000"),
                              stack("mobs_animal:pig_set", "health=3"), stack("mobs_animal:pig_set", "health=9")};
  for (int slot = 0; slot < std::ssize(stacks); ++slot)
    console->player().get_inventory().set_stack("main", slot, stacks[slot]);

  // The two picks change places, then the two pig items, and the pick worn 9000, by now in main:1,
  // goes into the empty chest slot.
  for (const char* line : {"put main:1 main:2", "put main:3 main:4", "put main:1 0,0,2/main:1"})
    EXPECT_THAT(run(line), IsEmpty()) << line;
  // Swaps the pick worn 100, now in main:2, with the one in the chest, so the chest ends with 100
  // and main:2 with 9000. It runs alone so that printed holds just its own line.
  EXPECT_THAT(run("put main:2 0,0,2/main:1"), IsEmpty());
  EXPECT_THAT(printed.str(), HasSubstr("main:2 and 0,0,2/main:1 changed places"));
  EXPECT_THAT(
      run("inv\ninv 0,0,2"),
      ElementsAre(concat("slot main:2 ", stacks[1].to_string()), concat("slot main:3 ", stacks[3].to_string()),
                  concat("slot main:4 ", stacks[2].to_string()), concat("slot main:1 ", stacks[0].to_string())));
}

TEST_F(ConsoleLines, AnActionThatChangesNodesSaysWhatEachIsNow) {
  run("fill -2,-1,-2 2,-1,2 default:dirt\nfill 2,-1,2 default:water_source\nface 0 0");
  // The wooden hoe starts at wear 65000 of 65535, so only 535 are left and its first use breaks
  // it.
  const char* stacks[] = {"farming:hoe_steel", "bucket:bucket_empty",  "beds:bed_bottom",
                          "doors:door_wood",   "fire:flint_and_steel", "farming:hoe_wood 1 65000"};
  for (int slot = 0; slot < std::ssize(stacks); ++slot)
    console->player().get_inventory().set_stack("main", slot, console->core.stack(stacks[slot]));
  // Order counts: the door that one case places is turned, turned back and dug by the next three,
  // and flint and steel goes from 1000 to 2000 over two uses. A click names the half pointed at
  // first.
  const std::pair<const char*, const char*> cases[] = {
      {"wield 1\nuse 0,-1,0 +y", "  0,-1,0 is now Soil\n"},
      {"wield 2\nuse 2,-1,2", "  2,-1,2 is now Air\n"},
      {"wield 3\nplace -1,-1,-1 -y", "  -1,-2,-1 is now Bed\n  -1,-2,0 is now beds:bed_top\n"},
      // A door's other half turns, or goes, with the one pointed at, from whichever face.
      {"wield 4\nplace 1,-1,-2", "  1,0,-2 is now doors:door_wood_b_1\n  1,1,-2 is now doors:door_wood_t_1\n"},
      {"click 1,1,-2", "  1,1,-2 is now doors:door_wood_t_2\n  1,0,-2 is now doors:door_wood_b_2\n"},
      {"click 1,0,-2 +x", "  1,0,-2 is now doors:door_wood_b_1\n  1,1,-2 is now doors:door_wood_t_1\n"},
      {"wield hand\ndig 1,1,-2", "  1,0,-2 is now Air\n"},
      // Wear that is all a use changes has its line, and a tool that is used up its own.
      {"wield 5\nuse -2,-1,-2", "  Flint and Steel wears to 1000 of 65535\n"},
      {"wield 5\nuse", "  Flint and Steel wears to 2000 of 65535\n"},
      {"wield 6\nuse -1,-1,1", "  -1,-1,1 is now Soil\n  Wooden Hoe broke\n"},
  };
  for (const auto& [line, said] : cases) {
    EXPECT_THAT(run(line), IsEmpty()) << line;
    EXPECT_THAT(printed.str(), EndsWith(said)) << line;
  }
}

TEST_F(ConsoleLines, ACartPlacedWithoutUsingUpTheItemIsNoRefusal) {
  start({}, false, "creative_mode = true");
  // In creative mode the cart stays in the inventory after it is placed, so an unchanged stack
  // must not be read as a failed placing. The object seen one step later shows that the cart
  // arrived.
  run("fill -2,-1,-2 2,-1,2 default:stone\nfill 0,0,1 1,0,1 rails:rail");
  console->player().get_inventory().add_item("main", "railcart:cart");
  EXPECT_THAT(run("wield railcart:cart\nplace 0,0,1\ninv"), ElementsAre("slot main:1 railcart:cart"));
  EXPECT_THAT(run("wait 0.05\nobjects"), ElementsAre(EndsWith(" railcart:cart_entity 0,0,1")));
}

TEST_F(ConsoleLines, ACartIsPickedUpOnlyWhenEmptyAndPushedWhatever) {
  run("fill -2,-1,-2 2,-1,2 default:stone\nfill 0,0,1 0,0,2 rails:rail");
  console->player().get_inventory().add_item("main", "railcart:cart");
  console->player().get_inventory().add_item("main", "default:dirt");
  // Placing uses up the item and empties main:1. The dirt then goes into the cart's own inventory,
  // railcart_1, and sneak stays held so that the next punch tries to pick the cart up instead of
  // pushing it.
  run("wield railcart:cart\nplace 0,0,1\nwait 0.05\nput main:2 railcart_1/main:1\nhold sneak");
  const std::string cart = split(run("objects").at(0), " ").at(1);
  EXPECT_THAT(run(concat("punch ", cart, "\ninv railcart_1")),
              ElementsAre(concat("refused: cart ", cart, " cannot be picked up while it holds anything"),
                          "slot main:1 default:dirt"));
  // hold without a key lets go of sneak, which turns the same punch into a push, allowed with
  // cargo aboard. No step runs before the next punch, so the cart is still in its place.
  EXPECT_THAT(run(concat("hold\npunch ", cart)), IsEmpty()) << "a push moves it at the next step";

  run("put railcart_1/main:1 main:2\nhold sneak");
  EXPECT_THAT(run(concat("punch ", cart, "\ninv")),
              ElementsAre("slot main:1 railcart:cart", "slot main:2 default:dirt"));
}

TEST_F(ConsoleLines, EveryVerbRefusesAPositionOffTheMapAndActsNowhereElse) {
  console->player().get_inventory().add_item("main", "default:dirt 5");
  const Names before = run("me\ninv");
  // The map ends at 31000 and positions are rounded to whole nodes: 31000.5 becomes 31001 and is
  // refused, while 31000.4 below becomes 31000 and is taken. A bad second position, as in the fill
  // to 40000,0,0, must stop the line just as a bad first one does.
  for (const char* line :
       {"move 40000,0,0", "move 1e308,0,0", "move 0,-31001", "move ~,~,~40000", "node 1e9,0,0", "node 31000.5,0,0",
        "dig 0,40000,0", "punch -31001,0,0", "click 0,0,31001 -z", "use 0,0,40000", "fill 40000,0,0 default:stone",
        "fill 0,0,0 40000,0,0 air", "protect 0,0,0 0,0,40000 bob", "inv 0,0,-40000", "put main:1 0,40000,0/main:1",
        "submit ~,~40000,~ quit=true", "submit 40000,0,0 quit=true"})
    EXPECT_THAT(run(line), ElementsAre(AllOf(StartsWith("refused: \""),
                                             EndsWith("\" is outside the map, which reaches from -31000 to 31000"))))
        << line;
  EXPECT_EQ(run("me\ninv"), before);
  EXPECT_THAT(run("fill 31000,0,-31000.4 default:dirt\nnode 31000.4,0,-31000"),
              ElementsAre(StartsWith("node 31000,0,-31000 default:dirt ")));
  // The node pointed at lies on the map's edge, but the dirt would go to 31000 + 1 = 31001, so the
  // neighbour is what the refusal names.
  EXPECT_THAT(run("wield default:dirt\nplace 31000,0,-31000 +x"),
              ElementsAre("refused: 31001,0,-31000 is outside the map, which reaches from -31000 to 31000"));

  console->player().set_pos({40000, 0, 0});
  EXPECT_THAT(run("find default:dirt"), ElementsAre("refused: alice is outside the map, where nothing is found"));
  EXPECT_EQ(console->finish(), 0);
}

TEST_F(ConsoleLines, ANodeWhoseBlockIsNotLoadedReadsAsTheWorldHoldsIt) {
  console->player().get_inventory().add_item("main", "default:apple 5");
  // The chest is 100 nodes away, and active_block_range is 1. Saving and starting again leaves its
  // block in storage but not loaded, so the lookups below have to read the saved world.
  run("fill 100,0,100 default:chest\nput main:1 100,0,100/main:2\nsave");
  start();
  const auto far_chest = ElementsAre("node 100,0,100 default:chest param2=0 light=-", StartsWith("meta "),
                                     StartsWith("meta "), "slot main:2 default:apple 5");
  EXPECT_THAT(run("node 100,0,100"), far_chest);
  EXPECT_THAT(run("node 100,0,100"), far_chest) << "read, and left unloaded";
  EXPECT_THAT(run("node 300,-40,300\ninv 100,0,100"),
              ElementsAre("node 300,-40,300 air param2=0 light=-", "slot main:2 default:apple 5"));
}

TEST_F(ConsoleLines, AMistypedInventoryOrListIsRefusedWithTheNearestName) {
  // Unlike a misspelt verb or node name, which is an error, these count as refusals and leave the
  // exit code at 0, though the nearest name is suggested all the same.
  const std::pair<const char*, const char*> cases[] = {
      {"inv spilt", R"(refused: there is no inventory "spilt"; did you mean split?)"},
      {"put main:1 spilt/main:1", R"(refused: there is no inventory "spilt"; did you mean split?)"},
      {"put mian:1 main:2", R"(refused: there is no list "mian"; did you mean main?)"},
      {"put main:1 split/mian:1", R"(refused: there is no list "mian"; did you mean main?)"},
  };
  for (const auto& [line, refusal] : cases) EXPECT_THAT(run(line), ElementsAre(refusal)) << line;
  EXPECT_EQ(console->finish(), 0);
}

TEST_F(ConsoleLines, HelpExplainsAVerbWithEveryTermThatItUses) {
  run("help put");
  // Help is for people, so the test reads printed. The matcher also fixes the order of the terms
  // and allows no further line.
  EXPECT_THAT(split(printed.str(), "\n"), ElementsAre(StartsWith("    put SLOT SLOT [COUNT]"), StartsWith("  POS is"),
                                                      StartsWith("  SLOT is"), StartsWith("  PLACE is")));
}

TEST_F(ConsoleLines, EveryVerbBearsWildWordsWithOrWithoutAPlayer) {
  // No verb sends a player off the map; the engine lets one stand there all the same.
  const std::function<void()> settings[] = {[&] {
                                              console->player().set_pos({1e308, -1e308, 1e308});
                                            },
                                            [&] { run("leave"); }};
  // Tries each verb with a player whose coordinates are near the largest double, where ~1e308
  // means 1e308 + 1e308 and overflows to infinity, and then with no player at all.
  for (const auto& setting : settings)
    for (const std::string& verb : verb_names())
      for (const char* words :
           {"", "~,~,~", "~1e308,~,~ -x", "#1", "1e308 -1e308", "air", "main:1 ~,~,~/x:9", "\xff"}) {
        // quit ends the console, which the assertion below would take for a failure.
        if (verb == "quit" || verb == "join") continue;
        setting();
        run(concat(verb, ' ', words));
        ASSERT_FALSE(console->has_ended()) << verb << ' ' << words << ": " << printed.str();
        // After leave there is no player, and the setting that moves one needs one. If alice is
        // still there, this is merely refused.
        run("join alice");
      }
}

TEST_F(ConsoleLines, TextsPassThroughFormsAndCannotForgeALine) {
  console->core.register_on_player_receive_fields([&](Player& player, std::string_view form, const Fields& fields) {
    console->core.players.chat_send_player(player.name(), concat(form, '|', fields.at("a"), '|', fields.at("b")));
    return true;
  });
  console->core.players.show_formspec("alice", "test:form", "size[1,1]");
  // The raw string hands the verb a backslash and an n for the line break, and \027 is decimal 27,
  // the escape character, shown as \x1b. Both come out escaped, so the text cannot start a line
  // that reads as a refusal. Field b is split at its first equals sign and keeps 1=2.
  EXPECT_THAT(run(R"(submit test:form a="x\nrefused: \027" b=1=2)"),
              ElementsAre(R"(chat alice: test:form|x\nrefused: \x1b|1=2)"));
  // This string holds the characters themselves: é passes as it is, while the line separator
  // U+2028 is shown as its three UTF-8 bytes and the carriage return as \r.
  EXPECT_THAT(run("say é\u2028\r."), ElementsAre(R"(chat alice: <alice> é\xe2\x80\xa8\r.)"));
}

TEST_F(ConsoleLines, AProtectedBoxYieldsOnlyToItsOwner) {
  // The corners run from high to low, 1,1,1 to -1,-1,-1, and the box still covers 0,0,0. Bob's dig
  // must leave the dirt there, and carol's must take it.
  run("fill 0,0,0 default:dirt\nprotect 1,1,1 -1,-1,-1 carol\njoin bob\nwield hand\ndig 0,0,0");
  EXPECT_THAT(run("find default:dirt"), ElementsAre("found 1 0,0,0"));
  run("join carol\nwield hand\ndig 0,0,0");
  EXPECT_THAT(run("find default:dirt"), ElementsAre("found 0"));
}

TEST_F(ConsoleLines, FindLooksSixteenNodesEachWayUnlessGivenARadius) {
  // The stone at -16,-16,16 is about 27.7 nodes away yet counts, so the search covers a cube, not
  // a ball. The two stones at 17 lie one node beyond it: 2 are found by default, 2 + 2 = 4 with a
  // radius of 17.
  run("move 0,0,0\nfill 16,0,0 default:stone\nfill -16,-16,16 default:stone\nfill 17,0,0 default:stone\n"
      "fill 0,17,0 default:stone");
  EXPECT_THAT(run("find default:stone\nfind default:stone 17"), ElementsAre("found 2 16,0,0", "found 4 16,0,0"));
}

TEST_F(ConsoleLines, ARollbackSpillsWhatLiesInAChestThatItTakesAway) {
  run("/grantme rollback\n/set -n enable_rollback_recording true\nfill -9,-1,-9 9,-1,9 default:stone");
  console->player().get_inventory().add_item("main", "default:apple 5");
  run("join bob");
  console->player().set_wielded_item(console->core.stack("default:chest 2"));
  // The second chest spills its torches as it is dug, and must not do so again.
  run("place 3,-1,3\nplace -3,-1,-3\nput main:2 -3,0,-3/main:1\nwield hand\ndig -3,0,-3\nleave");
  // Clears the spilled torches first, so an object seen at the end can only have come later. alice
  // fills the remaining chest herself, then goes 500 nodes off and waits, so that the rollback
  // takes the chest away while she is far from it.
  run("as alice\n/clearobjects\nput main:1 3,0,3/main:1\nmove 500,0,0\nwait 31\n/rollback bob\nwait 2\nmove 0,0,0");

  EXPECT_THAT(run("find default:chest\nobjects"), ElementsAre("found 0", EndsWith(" 3,0,3 default:apple 5")));
}

TEST_F(ConsoleLines, ARollbackMakesBothHalvesOfALargeChestAsTheyWere) {
  run("/grantme rollback\n/set -n enable_rollback_recording true\nfill 3,0,0 4,0,0 default:chest");
  // Records both halves, because digging one also changes the metadata of the other, which bob
  // never digs.
  const Names before = run("node 3,0,0\nnode 4,0,0");
  run("join bob\nwield hand\ndig 3,0,0");
  // Without this change to the half left standing, the comparison at the end would prove little.
  ASSERT_THAT(run("node 4,0,0"), Contains("meta infotext: Chest"));

  run("as alice\n/rollback bob");
  EXPECT_EQ(run("node 3,0,0\nnode 4,0,0"), before);
}

TEST_F(ConsoleLines, WithVerboseADugOrPlacedNodeIsHeardWhereItWas) {
  start({}, true);
  console->player().get_inventory().add_item("main", "default:glass");
  // A placed node is heard at its own position, not at the one pointed at: glass set on 0,-1,0
  // sounds at 0,0,0.
  EXPECT_THAT(run("fill 0,0,0 default:dirt\ndig 0,0,0"), Contains("sound default_dirt_footstep 0,0,0"));
  EXPECT_THAT(run("fill 0,-1,0 default:dirt\nwield default:glass\nplace 0,-1,0"),
              Contains("sound default_place_node_hard 0,0,0"));
}

TEST_F(ConsoleLines, LookShowsTheGroundFromAbove) {
  run("fill -1,-1,0 1,-1,0 default:sand\nfill 2,0,0 2,3,0 default:tree\nmove 0,0\nlook");
  EXPECT_THAT(printed.str(), AllOf(HasSubstr(" : @ : TT "), HasSubstr("T default:tree")));
}

TEST_F(ConsoleLines, StepsAreSavedAsTheyRunAndEndAtAShutdown) {
  // No line asks for a save here: the fill must reach storage through the step that wait 0.05
  // runs.
  start({.checkpoint_interval = {}});
  run("fill 1,1,1 default:stone\nwait 0.05");
  start();
  EXPECT_THAT(run("find default:stone"), ElementsAre("found 1 1,1,1"));

  // Requested beforehand, the shutdown has to break off a wait of 200 million steps of 0.05 s, and
  // ending this way is no failure.
  console->core.server.request_shutdown("", false, 1);
  run("wait 10000000");
  EXPECT_TRUE(console->has_ended());
  EXPECT_EQ(console->finish(), 0);
}

TEST_F(ConsoleLines, AFailingModuleIsBlamedAndTheWorldSaved) {
  // The module throws in the first step, so the 20 steps of wait 1 end there with one log line.
  // The exit code is 1, yet the fill, done before the failure and saved by no line of the test, is
  // there after the restart.
  console->core.load(
      "faulty", [](Core& core) { core.register_globalstep([](double) { throw std::runtime_error("out of luck"); }); });
  EXPECT_THAT(run("fill 1,1,1 default:stone\nwait 1"), ElementsAre("log error: Error in module faulty: out of luck"));
  EXPECT_TRUE(console->has_ended());
  EXPECT_EQ(console->finish(), 1);
  start();
  EXPECT_THAT(run("find default:stone"), ElementsAre("found 1 1,1,1"));
}

TEST_F(ConsoleLines, TypingIsCompletedAndRememberedWithoutPasswords) {
  const Core& core = console->core;
  EXPECT_THAT(complete(core, "wi").candidates, ElementsAre("wield"));
  EXPECT_THAT(complete(core, "as a").candidates, ElementsAre("alice"));
  EXPECT_THAT(complete(core, "/givem").candidates, ElementsAre("/giveme"));
  // Only the cell being typed is completed, here the one after the slash; the pattern before it
  // does not get in the way.
  EXPECT_THAT(complete(core, "craft -,default:wood/stic").candidates, Contains("default:stick"));
  EXPECT_THAT(complete(core, "wait ").candidates, IsEmpty());
  EXPECT_THAT(complete(core, "find group:tre").candidates, ElementsAre("group:tree"));
  EXPECT_THAT(complete(core, "find tre").candidates, AllOf(Contains("group:tree"), Contains("default:tree")));

  // A password must stay out of the history even when the verb before it is misspelt, or when the
  // command stands inside a chat message.
  for (const char* line : {"join bob secret", " jion bob secret", "/setpassword bob secret", "/setpasword bob secret",
                           "say /setpassword bob secret", "/set -n default_password secret"})
    EXPECT_THAT(history_entry(core, line), testing::Not(HasSubstr("secret")));
  EXPECT_EQ(history_entry(core, "/giveme default:stone 5\n"), "/giveme default:stone 5");
}

}  // namespace
}  // namespace loam
