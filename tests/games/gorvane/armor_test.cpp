/*
 * Puts armor on Alice through the same inventory moves a client would make and checks protection,
 * wear, looks and what becomes of the pieces. A worn piece is seen in two places: the detached
 * inventory "alice_armor", through which it is put on, and the list "armor" in her own inventory.
 * Several tests move items through one or the other to see that the two never yield a second
 * piece. Health, wear and outside changes are noticed by a check that runs with time, hence the
 * waits of 1.1 s.
 */
#include "gorvane/armor.h"

#include "tests/fixture/scene.h"
#include "tests/fixture/slots.h"

namespace loam {
namespace {

class WornArmor : public Scene {
 protected:
  static headless::Slot armor_slot(int index) { return detached_slot("alice_armor", index, "armor"); }

  // The piece goes through Alice's first slot, so one that was already worn there comes back to
  // her hand in exchange.
  void wear(std::string_view item, int slot) {
    alice.wield(item);
    alice.client().put(own_slot(alice, 0), armor_slot(slot), {});
  }
  // The order of the pieces is that of the slots: helmet 0, chestplate 1, leggings 2, boots 3.
  void wear_set(std::string_view material) {
    int slot = 0;
    for (const char* piece : {"helmet", "chestplate", "leggings", "boots"})
      wear(concat("gorvane:", piece, '_', material), slot++);
  }
  /// After a wear check that saw full health, and up to the next.
  void hurt_alice() {
    wait(1.1);
    alice->set_hp(alice->get_hp() - 5);
    wait(1.1);
  }
  // The share of damage that gets through, in percent: 100 without armor, and lower with better
  // protection.
  double fleshy() { return alice->get_armor_groups().value("fleshy"); }
  Names shown() { return stacks_in(core().inventories.detached("alice_armor"), "armor"); }
};

TEST_F(WornArmor, AFullSetProtectsWearsAndOutlastsARestart) {
  wear_set("steel");
  EXPECT_DOUBLE_EQ(fleshy(), 45);
  EXPECT_EQ(alice->get_armor_groups().rating("level"), 2);
  EXPECT_THAT(alice->get_properties().textures,
              ElementsAre("character.png",
                          "gorvane_helmet_steel.png^gorvane_chestplate_steel.png^gorvane_leggings_steel.png^"
                          "gorvane_boots_steel.png",
                          "gorvane_trans.png"));
  hurt_alice();
  wait(1.1);
  EXPECT_THAT(shown(), Contains("gorvane:boots_steel 1 400"));

  const Names before = shown();
  restart();
  wait(1.1);
  EXPECT_EQ(shown(), before);
  EXPECT_DOUBLE_EQ(fleshy(), 45);

  // Gold boots replace the steel ones, which return with the wear they had. The set is now mixed,
  // and the share rises from 45 to 52.
  wear("gorvane:boots_gold", 3);
  EXPECT_EQ(alice.wielded(), "gorvane:boots_steel 1 400");
  EXPECT_EQ(fleshy(), 52);
}

TEST_F(WornArmor, APieceThatBreaksIsAnnounced) {
  // A tool breaks when its wear passes 65535, so this helmet has 35 points left, fewer than a hit
  // costs. Afterwards the groups must be those of a player without armor, with no "level" left
  // over.
  wear("gorvane:helmet_steel 1 65500", 0);
  hurt_alice();
  EXPECT_THAT(alice.heard(), Contains("Your Steel Helmet got destroyed!"));
  EXPECT_THAT(shown(), IsEmpty());
  EXPECT_EQ(alice->get_armor_groups(), (Groups{{"fleshy", 100}}));
}

TEST_F(WornArmor, AnyItemWithTheGroupsIsWornOneAtATime) {
  test_module = [](Core& core) {
    // Having the group armor_head is enough to be worn on the head, even with a rating of 0.
    // armor_heal at 101 brings back the 5 health lost, and physics_speed adds 0.5 to the usual
    // speed of 1.
    core.register_craftitem("test:charm", {.groups = {{"armor_head", 0}, {"armor_heal", 101}, {"physics_speed", 0.5}}});
  };
  // None of these may go in the head slot: dirt has no armor group, the second item is unknown,
  // and boots belong in slot 3.
  for (const char* misfit : {"default:dirt", "no:such_item", "gorvane:boots_steel"}) wear(misfit, 0);
  EXPECT_THAT(shown(), IsEmpty());

  wear("test:charm 5", 0);
  wear("test:charm 5", 0);
  hurt_alice();
  EXPECT_THAT(alice.stacks("armor"), ElementsAre("test:charm"));
  EXPECT_EQ(alice->get_hp(), 20);
  EXPECT_EQ(alice->get_physics_override().speed, 1.5);
}

// Bob cannot take from Alice's armor at all. Alice may take her helmet from either place, but
// after trying both she must have one helmet, not two.
TEST_F(WornArmor, NobodyCanCopyAPiece) {
  wear("gorvane:helmet_steel", 0);
  bob.client().put(armor_slot(0), own_slot(bob, 0), {});
  EXPECT_THAT(bob.stacks(), IsEmpty());

  alice.client().put(own_slot(alice, 0, "armor"), own_slot(alice, 0), {});
  alice.client().put(armor_slot(0), own_slot(alice, 1), {});
  EXPECT_THAT(alice.stacks(), ElementsAre("gorvane:helmet_steel"));
  EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(WornArmor, ReachingPastTheSlotsGainsAndLosesNothing) {
  wait(1.1);
  wear("gorvane:helmet_steel", 0);
  // Takes the piece from her own list, past the detached inventory. The next check must notice, so
  // that she does not stay protected by a helmet she no longer wears.
  alice.client().put(own_slot(alice, 0, "armor"), own_slot(alice, 1), {});
  wait(1.1);
  EXPECT_EQ(fleshy(), 100);

  alice.wield("default:dirt 5");
  // Dirt put straight into her own list is not armor, and asking for 2 from the detached slot must
  // neither add to the stack nor take from it.
  alice.client().put(own_slot(alice, 0), own_slot(alice, 0, "armor"), {});
  wait(1.1);
  alice.client().put(armor_slot(0), own_slot(alice, 0, "armor"), 2);
  EXPECT_THAT(alice.stacks("armor"), ElementsAre("default:dirt 5"));
}

// The head slot is emptied first, so the gold helmet from the old head list can move in. What the
// feet list holds finds no place, since the steel boots are still worn, and must stay where it is
// instead of being lost.
TEST_F(WornArmor, OlderListsAreTakenInAsFarAsTheyFit) {
  wear_set("steel");
  alice.client().put(armor_slot(0), own_slot(alice, 0), {});
  for (const char* list : {"armor_head", "armor_feet"}) {
    alice->get_inventory().set_size(list, 1);
    alice->get_inventory().add_item(list, "gorvane:helmet_gold");
  }
  restart();
  EXPECT_EQ(shown().front(), "gorvane:helmet_gold");
  EXPECT_THAT(alice.stacks("armor_head"), IsEmpty());
  EXPECT_THAT(alice.stacks("armor_feet"), SizeIs(1));
}

TEST_F(WornArmor, TheConfigurationSaysWhatDeathDoes) {
  struct Case {
    const char* conf;
    size_t worn, dropped;
  };
  // Only the words true and false set a switch; with any other, death leaves the piece where it is.
  for (const Case& expected : {Case{"", 1, 0},
                               {"ARMOR_DROP = true", 0, 1},
                               {"ARMOR_DESTROY=true\r\n", 0, 0},
                               {"ARMOR_DROP = yes", 1, 0},
                               {"ARMOR_DROP = TRUE\nARMOR_DESTROY = 1", 1, 0}}) {
    SCOPED_TRACE(expected.conf);
    write("armor.conf", expected.conf);
    // The file is read when the world starts, so each case needs a restart. Dropped items are then
    // cleared and a piece still worn from the case before is taken off, or they would be counted
    // again.
    restart();
    core().server.clear_objects(ClearObjectsMode::full);
    alice.client().put(armor_slot(0), own_slot(alice, 0), {});
    wear("gorvane:helmet_steel", 0);
    alice->set_hp(0);
    EXPECT_THAT(alice.stacks("armor"), SizeIs(expected.worn));
    EXPECT_THAT(dropped_items(), SizeIs(expected.dropped));
    alice.client().respawn();
  }
}

TEST_F(WornArmor, BadConfigurationLinesAreNamedWithWhatIsUsed) {
  write("armor.conf",
        "# a comment\n-- another\n\nARMOR_LEVEL_MULTIPLIER = 2\r\nARMOR_LEVEL_MULTIPLIER = nan\nARMOR_DROP = yes\n"
        "ARMOR_INIT_TIMES = 1e18\nOTHER = 1\nexit()\nARMOR_UPDATE_TIME = -5\nARMOR_HEAL_MULTIPLIER = 0");
  wear("gorvane:helmet_steel", 0);
  // The helmet's protection of 10 is doubled to 20, which shows that "nan" did not replace the 2.
  EXPECT_EQ(fleshy(), 80);
  Names warnings;
  for (const std::string& line : log)
    if (const size_t place = line.find("armor.conf: "); place != line.npos) warnings.push_back(line.substr(place));
  EXPECT_THAT(warnings,
              ElementsAre(R"(armor.conf: line 5: ARMOR_LEVEL_MULTIPLIER: "nan" is not a number, so 2 is kept)",
                          "armor.conf: line 6: ARMOR_DROP: \"yes\" is neither true nor false, the only switches of "
                          "armor.conf, so false is kept",
                          R"(armor.conf: line 7: ARMOR_INIT_TIMES: "1e18" is above 1000, so 1000 is used)",
                          "armor.conf: line 8: OTHER: no constant of armor.conf has that name; the line is skipped",
                          "armor.conf: line 9: expected NAME = value; the line is skipped",
                          R"(armor.conf: line 10: ARMOR_UPDATE_TIME: "-5" is below 0, so 0 is used)"));
}

TEST_F(WornArmor, PiecesAreCrafted) {
  const std::string gem = "default:diamond";
  EXPECT_EQ(alice.crafts({{gem, "", gem}, {gem, gem, gem}, {gem, gem, gem}}), "gorvane:chestplate_diamond");
}

}  // namespace
}  // namespace loam
