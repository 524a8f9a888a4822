/*
 * Tries the home commands across restarts and crashes, and the reader of the older homes file by
 * itself. Setting a home drops that player's line from the older file, but only together with the
 * save that stores the new home.
 */
#include <filesystem>

#include "engine/headless/world.h"
#include "sethome/homes_file.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

using Homes = Scene;

TEST_F(Homes, AHomeOutlastsARestart) {
  EXPECT_THAT(alice.say("/sethome"), HasSubstr("permission"));
  alice.grant("home");
  EXPECT_EQ(alice.say("/home"), "Set a home using /sethome");
  alice.move({1.25, 2, -3});
  EXPECT_EQ(alice.say("/sethome"), "Home set!");
  alice.move({50, 0, 0});

  restart();
  EXPECT_EQ(alice.say("/home set"), "Teleported to home!");
  EXPECT_EQ(alice->get_pos(), (Vec3{1.25, 2, -3}));
}

TEST_F(Homes, AnOlderHomeServesUntilANewOneIsSet) {
  raises_on_save = false;
  write("homes", "1 2 3 alice\n4.26 5 6 bob\n");
  alice.grant("home");
  alice.say("/home");
  EXPECT_EQ(alice->get_pos(), (Vec3{1, 2, 3}));
  alice.say("/sethome");
  // Lines that stay are rewritten with one decimal: 4.26 becomes 4.3.
  EXPECT_EQ(read("homes"), "4.3 5.0 6.0 bob\n");
}

TEST_F(Homes, TheOlderFileLosesAHomeOnlyWithTheSaveThatHoldsTheNewOne) {
  const std::string older = "1 2 3 alice\n4.26 5 6 bob\n";
  write("homes", older);
  alice.grant("home");
  world().checkpoint();
  alice.move({10, 0, 10});
  alice.say("/sethome");
  // Were the line dropped already, the crash would leave alice with no home at all.
  EXPECT_EQ(read("homes"), older);
  crash();
  EXPECT_EQ(alice.say("/home"), "Teleported to home!");
  EXPECT_EQ(alice->get_pos(), (Vec3{1, 2, 3}));

  alice.move({10, 0, 10});
  alice.say("/sethome");
  world().checkpoint();
  EXPECT_EQ(read("homes"), "4.3 5.0 6.0 bob\n");
  crash();
  alice.say("/home");
  EXPECT_EQ(alice->get_pos(), (Vec3{10, 0, 10}));
}

TEST(HomesFile, OnlyWholeEntriesCount) {
  // Leading junk, a tab or a carriage return does no harm. The whole entry for taken is cancelled
  // by the later one with x for a number, and the last entry lacks its line end.
  const auto homes = sethome::parse_homes(
      "junk 1 2 3 a-b_1\r\n4 5 6\ttab\n1 2 3 odd.name\n1  2 3 gap\n1 x 3 word\n1 2 3 trailing \n"
      "0 1,2 3  two_blanks\n7 8 9 10\n1 2 3 taken\n1 x 3 taken\n11\n1 2 3 unfinished");
  EXPECT_EQ(homes, (StringMap<Vec3>{{"a-b_1", {1, 2, 3}}, {"tab", {4, 5, 6}}, {"10", {7, 8, 9}}}));
}

}  // namespace
}  // namespace loam
