/*
 * Plays through beds as players meet them: placing and digging the two halves, sleeping, skipping
 * the night and respawning at the bed last slept in. Clicks on a bed and fields sent to its form
 * drive the game, and the tests read the result from the clock, the player's gravity, the latest
 * form and the spawn file. The later tests are about that file: it changes at a checkpoint
 * together with the map, and a damaged or older file must survive crashes, a full disk and a
 * refused start. Files are written before the world is first used or before a restart, since they
 * are read at the start.
 */
#include <filesystem>

#include "engine/headless/storage/storage.h"
#include "engine/headless/world.h"
#include "tests/fixture/death_at_rename.h"
#include "tests/fixture/failing_disk.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

using ::testing::EndsWith;

// A bed placed at BED also fills HEAD, one node along +z. The other bed's second half is therefore
// at {3, 0, 1}.
constexpr NodePos BED{0, 0, 0}, HEAD{0, 0, 1}, OTHER_BED{3, 0, 0};

class Beds : public Scene {
 protected:
  // 0.9 is later than 0.805, from which sleep is allowed, so a click on either bed lays a player
  // down.
  void make_beds_at_night() {
    alice.place("beds:bed", BED);
    alice.place("beds:bed", OTHER_BED);
    core().server.set_timeofday(0.9);
  }
  double time() { return core().server.get_timeofday(); }
  // Lying down shows as zero gravity in the physics override.
  static bool lies(TestPlayer& who) { return who->get_physics_override().gravity == 0; }
  // The field goes along with quit, as from a button that closes the form.
  static void send(TestPlayer& who, const std::string& field) {
    who.client().submit("beds_form", {{field, ""}, {"quit", "true"}});
  }
  // Kills the player to find the spawn, so it also ends any sleep and leaves the player at the
  // returned place.
  static Vec3 respawn_point(TestPlayer& who) {
    who->set_hp(0);
    who.client().respawn();
    return who->get_pos();
  }

  // Not counted among the players until join() is called, so a test without her can see "1 of 2
  // players".
  TestPlayer carol{*this, "carol", {8, 0.5, -8}};
};

TEST_F(Beds, ABedIsPlacedAndDugAsOne) {
  for (const NodePos dug : {BED, HEAD}) {
    // One of the two beds stays in hand, and shows that the placed item goes by the name of the
    // bottom half.
    alice.place("beds:bed 2", BED);
    EXPECT_EQ(name_at(HEAD), "beds:bed_top");
    EXPECT_EQ(alice.wielded(), "beds:bed_bottom");
    alice.dig(dug);
    EXPECT_TRUE(node_at(BED).is_air() && node_at(HEAD).is_air());
  }
  // Each round drops one bed, whichever half was dug. Two items for a single bed would make four
  // here.
  EXPECT_THAT(dropped_items(), ElementsAre("beds:bed_bottom", "beds:bed_bottom"));
}

TEST_F(Beds, ABedNeedsTwoCellsThatThePlayerMayBuildIn) {
  put(HEAD, "default:stone");
  alice.place("beds:bed", BED);
  // Just the cell for the second half is protected, so checking the clicked cell alone would let
  // the bed through.
  protect(OTHER_BED + NodePos{0, 0, 1}, OTHER_BED + NodePos{0, 0, 1});
  alice.place("beds:bed", OTHER_BED);
  EXPECT_TRUE(node_at(BED).is_air() && node_at(OTHER_BED).is_air());
  EXPECT_EQ(alice.wielded(), "beds:bed_bottom");
}

TEST_F(Beds, SleepIsForTheNight) {
  make_beds_at_night();
  // Both limits belong to the night: 0.2 and 0.805 allow sleep, 0.2001 and 0.8049 do not. The
  // third case hears nothing although the second was told off, so heard() has to give only what is
  // new since its last call.
  for (const auto& [hour, is_night] : {std::pair{0.2, true}, {0.2001, false}, {0.805, true}, {0.8049, false}}) {
    core().server.set_timeofday(hour);
    alice.click(HEAD);
    EXPECT_EQ(lies(alice), is_night) << hour;
    EXPECT_EQ(alice.heard() == Names{"You can only sleep at night."}, !is_night) << hour;
  }
}

TEST_F(Beds, TwoSleepersSkipTheNightAndRespawnAtTheirBeds) {
  raises_on_save = false;
  make_beds_at_night();
  bob.join();
  const Vec3 stood = alice->get_pos();
  alice.click(BED);
  // Her armor is first worked out while she lies.
  wait(3);
  EXPECT_TRUE(lies(alice));
  EXPECT_THAT(forms.back().text, EndsWith("label[2.2,11;1 of 2 players are in bed]"));

  bob.click(OTHER_BED);
  // The skip follows the last sleeper after a pause, which 2.1 seconds outlast. The new time,
  // 0.23, is past 0.2 and so already day.
  wait(2.1);
  EXPECT_THAT(forms.back().text, EndsWith("label[2.7,11; Good morning.]"));
  EXPECT_NEAR(time(), 0.23, 1e-9);
  EXPECT_FALSE(lies(alice) || lies(bob));
  EXPECT_EQ(alice->get_pos(), stood);

  // The saved point is the middle of the bed: z 0 and z 1 give 0.5.
  EXPECT_EQ(read("beds_spawns"), "0.0 0.0 0.5 alice\n3.0 0.0 0.5 bob\n");
  restart();
  EXPECT_EQ(respawn_point(bob), (Vec3{3, 0, 0.5}));
}

TEST_F(Beds, OnlyASleeperOfTheMajorityForcesTheSkip) {
  make_beds_at_night();
  bob.join();
  carol.join();
  alice.click(BED);
  // One sleeper of three is no majority. Had this moved the clock to 0.23, the next click would be
  // refused as daytime and the button below would not appear.
  send(alice, "force");
  alice.click(BED);
  bob.click(OTHER_BED);
  EXPECT_THAT(forms.back().text, EndsWith("in bed]button_exit[2,8;4,0.75;force;Force night skip]"));
  // Two of three now sleep, but Carol is awake, so the field sent by her must not count.
  send(carol, "force");
  EXPECT_NEAR(time(), 0.9, 1e-9);

  send(bob, "force");
  EXPECT_NEAR(time(), 0.23, 1e-9);
  EXPECT_FALSE(lies(alice));
}

TEST_F(Beds, TheLastOneAwakeLeavingEndsTheNightUnlessSkippingIsOff) {
  make_beds_at_night();
  bob.join();
  alice.click(BED);
  // Off has to come first: the night then stays at 0.9 with Alice in bed for the second round. The
  // other order would start its second round at 0.23.
  for (const bool skips : {false, true}) {
    set("enable_bed_night_skip", skips ? "true" : "false");
    bob.join();
    bob.leave();
    wait(2.1);
    EXPECT_NEAR(time(), skips ? 0.23 : 0.9, 1e-9);
  }
}

TEST_F(Beds, GettingUpIsNoFreeTeleportAndTheDeadGetUp) {
  make_beds_at_night();
  alice.click(BED);
  send(alice, "leave");
  alice.move({9, 9, 9});
  // The first leave put her back where she had stood. A second one, with no sleep to end, must not
  // take her there again from {9, 9, 9}.
  send(alice, "leave");
  EXPECT_EQ(alice->get_pos(), (Vec3{9, 9, 9}));

  alice.click(BED);
  respawn_point(alice);
  EXPECT_FALSE(lies(alice));
}

TEST_F(Beds, ASpawnIsSavedWithItsBedSoThatACrashKeepsTheEarlierOneOrBoth) {
  const std::string earlier = "12.0 5.5 -3.0 alice\n";
  write("beds_spawns", earlier);
  make_beds_at_night();
  alice.click(BED);
  // The click changes the spawn in memory; the file waits for a checkpoint. The crash then loses
  // the bed and the new spawn together, never leaving a spawn at a bed that is gone.
  EXPECT_EQ(read("beds_spawns"), earlier);
  crash();
  EXPECT_TRUE(node_at(BED).is_air());
  EXPECT_EQ(respawn_point(alice), (Vec3{12, 5.5, -3}));

  make_beds_at_night();
  alice.click(BED);
  // The checkpoint writes the bed and the spawn, so both outlast the crash.
  world().checkpoint();
  EXPECT_EQ(read("beds_spawns"), "0.0 0.0 0.5 alice\n");
  crash();
  EXPECT_EQ(name_at(BED), "beds:bed_bottom");
  EXPECT_EQ(respawn_point(alice), (Vec3{0, 0, 0.5}));
}

TEST_F(Beds, AProtectedBedKeepsTheEarlierSpawn) {
  write("beds_spawns", "12.0 5.5 -3.0 alice\n");
  make_beds_at_night();
  // Protected after placing, since protection would have kept Alice from placing the bed at all.
  protect(BED, HEAD);
  alice.click(BED);
  EXPECT_EQ(respawn_point(alice), (Vec3{12, 5.5, -3}));

  set("enable_bed_respawn", "false");
  restart();
  EXPECT_EQ(respawn_point(alice), Vec3());
}

TEST_F(Beds, TheOlderSpawnFileIsConvertedWithTheFirstSaveBesideTheNewerSpawnsOrLeftAlone) {
  write("beds_spawns", "1 2 3 alice\n");
  // A table cut off in the middle cannot be read. It must neither be renamed nor hide the spawn
  // from the newer file.
  write("beds_player_spawns", "return {");
  EXPECT_EQ(respawn_point(alice), (Vec3{1, 2, 3}));
  EXPECT_EQ(read("beds_player_spawns"), "return {");
  EXPECT_THAT(log, Contains(HasSubstr("beds_player_spawns is damaged, and is left alone")));

  // Alice is in both files and keeps 1 2 3 from the newer one, Bob comes from here, and Carol's
  // entry is dropped because 1 is no position.
  const std::string older = "return {[\"alice\"] = {x = 4, y = 5.25, z = 6}, bob = {x = 7, y = 8, z = 9}, carol = 1}";
  write("beds_player_spawns", older);
  restart();
  EXPECT_THAT(log, Contains(HasSubstr("where both name a player, those of beds_spawns, the newer")));
  // Reading alone converts nothing. The checkpoint writes the merged spawns and moves this file to
  // its backup name.
  EXPECT_EQ(read("beds_player_spawns"), older);
  world().checkpoint();
  EXPECT_EQ(read("beds_spawns"), "1.0 2.0 3.0 alice\n7.0 8.0 9.0 bob\n");
  EXPECT_FALSE(read("beds_player_spawns"));
  EXPECT_EQ(read("beds_player_spawns.backup"), older);
}

TEST_F(Beds, AStartRefusedAfterTheSpawnsAreReadMendsAndConvertsNothing) {
  stop();
  write("beds_spawns", "1 2 3 alice\n1 nan 3 carol\n");
  write("beds_player_spawns", "return {bob = {x = 7, y = 8, z = 9}}");
  // A folder where a file is expected makes the start fail, at a point where the spawn files have
  // already been read.
  std::filesystem::create_directory(path("railcart.txt"));
  EXPECT_THAT(error_of([&] { start(); }), HasSubstr("railcart.txt"));
  std::filesystem::remove(path("railcart.txt"));
  // Neither a copy set aside nor a half-written file may be left beside the original.
  for (const auto& entry : std::filesystem::directory_iterator(path("")))
    EXPECT_FALSE(entry.path().filename().string().starts_with("beds_spawns.")) << entry.path();
  EXPECT_EQ(read("beds_spawns"), "1 2 3 alice\n1 nan 3 carol\n");
  EXPECT_TRUE(read("beds_player_spawns"));
  EXPECT_FALSE(read("beds_player_spawns.backup"));
}

TEST_F(Beds, SpawnsThatCannotBeReadAreNotLost) {
  // Reading stops at the first bad line: Bob is kept, while Dave, though well formed, survives
  // only in the copy set aside.
  const std::string damaged = "1 2 3 bob\n1 nan 3 carol\n4 5 6 dave\n";
  write("beds_spawns", damaged);
  make_beds_at_night();
  world().checkpoint();
  EXPECT_EQ(read("beds_spawns.damaged"), damaged);
  EXPECT_EQ(read("beds_spawns"), "1.0 2.0 3.0 bob\n");
}

TEST_F(Beds, ADamagedFileThatCannotBeCopiedAsideGoesAsideWithTheSaveThatReplacesItOrNotAtAll) {
  const std::string damaged = "1 2 3 bob\n1 nan 3 carol\n";
  write("beds_spawns", damaged);
  // While this object lives, writing the copy fails as on a full disk. The checkpoint must then
  // throw rather than replace the one file that still has the damaged text.
  std::optional<FailingFiles> full(std::in_place, "beds_spawns.damaged", std::errc::no_space_on_device);
  make_beds_at_night();
  alice.click(BED);
  EXPECT_THROW(world().checkpoint(), headless::StorageError);
  EXPECT_EQ(read("beds_spawns"), damaged);
  EXPECT_FALSE(read("beds_spawns.damaged"));

  full.reset();
  // Alice's spawn from before the failed save is still in memory, so the retry writes it beside
  // Bob's.
  world().checkpoint();
  EXPECT_EQ(read("beds_spawns.damaged"), damaged);
  EXPECT_EQ(read("beds_spawns"), "0.0 0.0 0.5 alice\n1.0 2.0 3.0 bob\n");
}

TEST_F(Beds, FilesWrittenWithCarriageReturnsReadTheSame) {
  // A carriage return left on the line would become part of the name, and Alice would then be
  // listed twice.
  write("beds_spawns", "12.0 5.5 -3.0 alice\r\n1.0 2.0 3.0 bob\r\n");
  make_beds_at_night();
  alice.click(BED);
  world().checkpoint();
  EXPECT_EQ(read("beds_spawns"), "0.0 0.0 0.5 alice\n1.0 2.0 3.0 bob\n");

  std::filesystem::remove(path("beds_spawns"));
  write("beds_player_spawns", "return {\r\n  alice = {x = 4, y = 5, z = 6},\r\n}\r\n");
  restart();
  EXPECT_EQ(respawn_point(alice), (Vec3{4, 5, 6}));
}

TEST_F(Beds, AKillWhileAFileIsMendedOrConvertedLeavesTheOldOneOrTheNew) {
  const std::string damaged = "1 2 3 alice\n1 nan 3 carol\n", older = "return {alice = {x = 1, y = 2, z = 3}}";
  const std::string mended = "1.0 2.0 3.0 alice\n";
  // Each attempt has to begin without results of the one before, or an old backup could pass for a
  // finished conversion.
  const auto clear = [&] {
    for (const auto& entry : std::filesystem::directory_iterator(path("")))
      if (entry.path().filename().string().starts_with("beds_")) std::filesystem::remove(entry.path());
  };
  struct Case {
    std::string_view file;
    const std::string& text;
    std::string_view aside;
  };
  // Both sources put Alice at 1 2 3, so one mended text serves for both cases.
  for (const Case& mend : {Case{"beds_spawns", damaged, "beds_spawns.damaged"},
                           Case{"beds_player_spawns", older, "beds_player_spawns.backup"}}) {
    bool died = true;
    // Kills at the first rename, then the second and so on. The first run that ends alive has
    // passed the last rename, which ends the loop without a fixed count.
    for (int renames = 1; died; ++renames) {
      clear();
      write(std::string(mend.file), mend.text);
      died = dies_at_rename(renames, [&] {
        start();
        world().checkpoint();
      });
      // Either the start can do it all again, or it was done.
      const bool is_done = read("beds_spawns") == mended && read(std::string(mend.aside)) == mend.text;
      EXPECT_TRUE(read(std::string(mend.file)) == mend.text || is_done)
          << mend.file << ", killed at rename " << renames << ": " << read("beds_spawns").value_or("no beds_spawns");
      if (!died) {
        EXPECT_TRUE(is_done) << mend.file;
      }
    }
  }
}

}  // namespace
}  // namespace loam
