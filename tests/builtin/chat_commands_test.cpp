/*
 * Drives the chat commands as players would, by saying lines in a headless world and comparing the
 * answers, the messages others hear and the state left behind. The tests share one scene class
 * under three names: for the accounts file, for the rules on accounts and privileges, and for the
 * remaining commands. Most are lists of lines with their answers, run in order in one world, so
 * that a line often depends on those before it. What lasts is tested by saving, restarting or
 * crashing the world and then asking again.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/headless/world.h"
#include "tests/fixture/death_at_rename.h"
#include "tests/fixture/failing_disk.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

/// Alice is the admin of a server with the built-in layer alone, and Bob an ordinary player.
class Administration : public Scene {
 protected:
  using Exchange = std::pair<std::string, std::string>;

  Administration() {
    loads_game = false;
    set("name", "alice");
    // The rock is what players dig, carry and stand beside; the sand is there to fall when its
    // support is dug away. The commands also find "rock" without its prefix.
    test_module = [](Core& core) {
      core.register_node("test:rock", {.groups = {{"dig_immediate", 3}}});
      core.register_node("test:sand", {.groups = {{"falling_node", 1}}});
    };
  }

  // Says the lines in the order given. A wrong answer is reported with its line and the rest still
  // run, so one early failure can bring on others that merely follow from it.
  static void expect_answers(TestPlayer& player, const std::vector<Exchange>& exchanges) {
    for (const auto& [line, answer] : exchanges) EXPECT_EQ(player.say(line), answer) << line;
  }
  std::string privileges_of(std::string_view name) { return privs_to_string(core().accounts.get_player_privs(name)); }
};

using AccountsFile = Administration;

TEST_F(AccountsFile, IsReadAndWrittenBack) {
  // Four lines: privileges out of order with a blank and a carriage return, an empty line, an
  // entry with a field too many, and one without a name. Dave's login at 86400 seconds is one day
  // after the start of 1970.
  write("auth.txt", "carol::shout, interact:\r\n\ndave:hash::86400:extra\n::privs:\n");
  expect_answers(alice, {{"/last-login carol", "Last login time is unknown"},
                         {"/last-login dave", "Last login time was 1970-01-02T00:00:00Z"},
                         {"/auth_save", "Authentication data successfully saved to disk."}});
  // The entries come back in one form, with sorted privileges, no carriage return and no extra
  // field. The warning counts a single line, although the file has both an empty one and a
  // nameless one.
  EXPECT_THAT(*read("auth.txt"), testing::EndsWith("\ncarol::interact,shout:\ndave:hash::86400\n"));
  EXPECT_THAT(log, Contains(StartsWith("warning: [AUTH] Skipping 1 line")));
}

TEST_F(AccountsFile, OnlyAMissingOneMeansANewWorld) {
  // The world must refuse to start here. Were the file passed over as if it were missing, the next
  // save would replace the accounts in it.
  write("auth.txt", "carol:\n");
  EXPECT_EQ(error_of([&] { start(); }), "Invalid line in auth.txt: \"carol:\"");
  std::filesystem::remove(path("auth.txt"));
  // A directory under the file's name exists but cannot be read as a file, which has to be told
  // apart from a file that is missing.
  std::filesystem::create_directory(path("auth.txt"));
  EXPECT_THAT(error_of([&] { start(); }), HasSubstr("auth.txt could not be opened for reading"));
}

TEST_F(AccountsFile, AMalformedOneIsSetAsideAndAFailedSaveIsTriedAgain) {
  start();
  write("auth.txt", "garbage\n");
  // The save goes through a temporary file, and only that one is made to fail. Being optional, the
  // failure can be ended in the middle of the test.
  auto full = std::make_optional<FailingFiles>("auth.txt.tmp", std::errc::no_space_on_device);
  expect_answers(alice, {{"/auth_reload", "Failed."}, {"/auth_save", "Failed to write the auth.txt file."}});
  EXPECT_EQ(read("auth.txt.bad"), "garbage\n");
  // The first wait passes with the disk still full. After the second, the accounts must be in the
  // file without another command having been given.
  wait(601);
  full.reset();
  wait(600);
  EXPECT_THAT(*read("auth.txt"), StartsWith("alice::interact,shout:"));
}

// Kills the save at its first rename, then at its second, and so on, until a save gets through
// with fewer renames than that. So each rename of the save is covered, however many it makes.
TEST_F(AccountsFile, AKillWhileAMalformedOneIsSetAsideLeavesItOrTheSavedOne) {
  start();
  bool died = true;
  for (int renames = 1; died; ++renames) {
    // Every round starts from the same state: a malformed file, no copy set aside and a reload
    // that has just failed.
    write("auth.txt", "garbage\n");
    std::filesystem::remove(path("auth.txt.bad"));
    ASSERT_EQ(alice.say("/auth_reload"), "Failed.");
    died = dies_at_rename(renames, [&] { alice.say("/auth_save"); });
    // Saved means both that the accounts are in place and that the malformed text is kept beside
    // them. A missing file reads as neither state, so a gap between two renames would fail the
    // test.
    const bool is_saved = read("auth.txt").value_or("").starts_with("alice:") && read("auth.txt.bad") == "garbage\n";
    EXPECT_TRUE(read("auth.txt") == "garbage\n" || is_saved) << "killed at rename " << renames;
    if (!died) {
      EXPECT_TRUE(is_saved);
    }
  }
}

// Runs both ways in which a reload can fail, a damaged file and an unreadable one, through the
// same steps. The first is settled by saving the accounts in play over the file, the second by
// reading the mended file, so the two end with different privileges for bob.
TEST_F(AccountsFile, AfterAFailedReloadEverySaveThatLeavesThemOutFailsUntilAReloadOrACommitSettlesIt) {
  struct Case {
    std::string_view name;
    std::function<void()> spoil;
    /// What the user does once the file reads, and what auth.txt then holds.
    Exchange settle;
    std::string_view accounts;
  };
  const Case cases[] = {
      {"damaged",
       [&] { write("auth.txt", "garbage\n"); },
       {"/auth_save", "Authentication data successfully saved to disk."},
       "bob::fly,interact,shout:"},
      {"unreadable",
       [&] { std::filesystem::create_directory(path("auth.txt")); },
       {"/auth_reload", "Done."},
       "bob::interact:\n"},
  };
  bob.join();
  for (const auto& [name, spoil, settle, accounts] : cases) {
    // Saves what the join or the previous round left, so that the round begins with nothing
    // waiting to be written.
    world().checkpoint();
    // Removes a file as well as a directory, since the name may stand for either in the course of
    // the test.
    std::filesystem::remove_all(path("auth.txt"));
    spoil();
    // Bob keeps "fly" from the first round on, because that round ends with a save and not with a
    // reload. The answer is therefore the same in both.
    expect_answers(alice, {{"/auth_reload", "Failed."}, {"/grant bob fly", "Privileges of bob: fly interact shout"}});
    EXPECT_THAT(error_of([&] { world().checkpoint(); }), HasSubstr("auth.txt is left out")) << name;

    // Mending the file by hand does not settle the matter by itself: the next save of the world
    // must still fail and leave the new text alone.
    if (name == "unreadable") {
      std::filesystem::remove(path("auth.txt"));
      write("auth.txt", "bob::interact:\n");
    }
    // In the damaged case this is still the garbage, in the other the mended text. Neither may
    // change through a save that reports failure.
    const std::string before = read("auth.txt").value_or("");
    EXPECT_THAT(error_of([&] { world().checkpoint(); }), HasSubstr("auth.txt is left out")) << name;
    EXPECT_EQ(read("auth.txt"), before) << name;
    expect_answers(alice, {settle});
    // This one must succeed, now that the matter is settled. The file then holds bob with "fly"
    // where the accounts in play won, and with "interact" alone where the file did.
    world().checkpoint();
    EXPECT_THAT(*read("auth.txt"), HasSubstr(accounts)) << name;
  }
  // The copy comes from the first case, and the second must not have replaced it.
  EXPECT_EQ(read("auth.txt.bad"), "garbage\n");
}

// Here the change comes before the failed reload, not after it as in the test above. The failed
// save leaves the grant waiting, and those waiting accounts must not be written over the file once
// it can be written again.
TEST_F(AccountsFile, AFailedReloadKeepsTheFileFromAccountsThatAnEarlierFailedSaveLeftWaiting) {
  bob.join();
  world().checkpoint();
  std::filesystem::remove(path("auth.txt"));
  std::filesystem::create_directory(path("auth.txt"));
  expect_answers(alice, {{"/grant bob fly", "Privileges of bob: fly interact shout"}});
  // Before the reload the error is about reading the file; after it, the save says that the file
  // is left out.
  EXPECT_THAT(error_of([&] { world().checkpoint(); }), HasSubstr("cannot be read"));
  expect_answers(alice, {{"/auth_reload", "Failed."}});

  // The user mends the file by hand, to reload it; the accounts in play have not changed since the failed save.
  std::filesystem::remove(path("auth.txt"));
  write("auth.txt", "bob::interact:\n");
  EXPECT_THAT(error_of([&] { world().checkpoint(); }), HasSubstr("auth.txt is left out"));
  EXPECT_EQ(read("auth.txt"), "bob::interact:\n");
  expect_answers(alice, {{"/auth_reload", "Done."}});
  world().checkpoint();
  // The file wins entirely: bob loses the granted "fly" and also "shout", which the mended text
  // does not list.
  EXPECT_EQ(privileges_of("bob"), "interact");
}

TEST_F(AccountsFile, GoesWithEverySaveOfTheWorldThatFollowsAChange) {
  bob.join();
  alice.grant("password");
  expect_answers(alice, {{"/revoke bob interact", "Privileges of bob: shout"},
                         {"/setpassword bob secret", "Password of player \"bob\" set"}});
  world().checkpoint();
  // Only what the checkpoint wrote can be there afterwards, so this shows that the accounts were
  // saved along with the world.
  crash();
  EXPECT_EQ(privileges_of("bob"), "shout");
  // `join` returns the reason for a refusal, so true means that the player was turned away. The
  // new password has survived too.
  EXPECT_TRUE(world().join("bob", ""));

  // Nothing changed, nothing written: a hand's edit made meanwhile stands.
  world().checkpoint();
  write("auth.txt", "alice::interact:\n");
  world().checkpoint();
  EXPECT_EQ(read("auth.txt"), "alice::interact:\n");
}

// A failed save leaves changes waiting. If they were kept as they stood at that moment, the next
// save would put them over whatever had been written or read since.
TEST_F(AccountsFile, ASaveOfTheWorldThatFailedDoesNotLaterUndoAWriteOrARead) {
  bob.join();
  world().checkpoint();
  // On a disk so full that not a byte of a file can be written.
  const auto save_in_vain = [&] {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard limit stays, because a process without special
    // rights could not raise it again.
    const rlimit tight = {1, usual.rlim_max};
    // A write past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error instead, so it has to be set before the limit and restored
    // after it.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string error = error_of([&] { world().checkpoint(); });
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    return error;
  };
  struct Case {
    std::string_view name;
    std::function<void()> meanwhile;
  };
  // Both cases give "interact" back to bob, once by a command and a save, once by an edited file
  // and a reload. That is also why the revoke at the start of each round has something to take
  // away.
  const Case cases[] = {
      {"written",
       [&] {
         expect_answers(alice, {{"/grant bob interact", "Privileges of bob: interact shout"},
                                {"/auth_save", "Authentication data successfully saved to disk."}});
       }},
      {"read",
       [&] {
         write("auth.txt", "alice::interact,shout:\nbob::interact,shout:\n");
         expect_answers(alice, {{"/auth_reload", "Done."}});
       }},
  };
  for (const auto& [name, meanwhile] : cases) {
    expect_answers(alice, {{"/revoke bob interact", "Privileges of bob: shout"}});
    EXPECT_THAT(save_in_vain(), HasSubstr("auth.txt")) << name;
    meanwhile();
    world().checkpoint();
    crash();
    // Without "interact", the accounts from the failed save would have been written after all.
    EXPECT_EQ(privileges_of("bob"), "interact,shout") << name;
  }
}

using AccountRules = Administration;

TEST_F(AccountRules, PasswordsPrivilegesAndBansSurviveARestart) {
  bob.join();
  alice.grant("password");
  // The blank at the end belongs to the password, while the doubled blank before "fly" does no
  // harm. A colon separates the fields of auth.txt, and a name that holds one is refused.
  expect_answers(alice, {{"/setpassword carol two words ", "Password of player \"carol\" set"},
                         {"/grant carol  fly", "Privileges of carol: fly interact shout"},
                         {"/setpassword alice:x y", "Password of player \"alice:x\" could not be set"},
                         {"/clearpassword", "Name field required"}});
  EXPECT_THAT(alice.say("/ban bob"), StartsWith("Banned "));
  restart();
  // True is a refusal: bob is still banned after the restart, carol's password lacks its last
  // blank, and "Carol" differs from a known name only in case.
  EXPECT_TRUE(world().join("bob", ""));
  EXPECT_TRUE(world().join("carol", "two words"));
  EXPECT_THAT(*world().join("Carol", ""),
              HasSubstr("You can not register as 'Carol'! Another player called 'carol' is"));
  EXPECT_FALSE(world().join("carol", "two words "));
  EXPECT_EQ(privileges_of("carol"), "fly,interact,shout");
  EXPECT_THAT(log, Not(Contains(HasSubstr("two words"))));
  EXPECT_EQ(alice.say("/unban bob"), "Unbanned bob");
  EXPECT_FALSE(world().join("bob", ""));
}

TEST_F(AccountRules, TheAdminAndTheSinglePlayerHoldMoreThanIsStored) {
  // The file holds only "interact" and "shout" for alice, as the tests of the accounts file show.
  // The rest comes from her being the admin and is worked out when asked for.
  EXPECT_EQ(privileges_of("alice"), "ban,basic_privs,debug,interact,kick,privs,server,shout");
  singleplayer = true;
  set("creative_mode", "true");
  restart();
  EXPECT_EQ(privileges_of("alice"), "basic_privs,fast,fly,interact,privs,settime,shout,teleport,weather,zoom");
}

TEST_F(AccountRules, GrantingAndRevokingNeedTheRight) {
  expect_answers(bob, {{"/grantme fly", "Your privileges are insufficient."}});
  // One unknown name refuses the whole list: after "fly,swim" has failed, the next answer shows
  // bob without "fly".
  expect_answers(alice, {{"/grant bob ", "Invalid parameters (see /help grant)"},
                         {"/grant eve fly", "Player eve does not exist."},
                         {"/grant bob fly,swim", "Unknown privilege: swim\n"},
                         {"/grant bob basic_privs", "Privileges of bob: basic_privs interact shout"},
                         {"/haspriv basic_privs", "Players online with the \"basic_privs\" privilege: alice, bob"}});
  EXPECT_THAT(bob.heard(), ElementsAre("alice granted you privileges: basic_privs"));
  // With "basic_privs" bob may take "shout" from himself, but he cannot hand out "fly", and a list
  // that contains it fails as a whole.
  expect_answers(bob, {{"/grantme shout,fly", "Your privileges are insufficient."},
                       {"/revoke alice all", "Your privileges are insufficient."},
                       {"/revoke bob shout", "Privileges of bob: basic_privs interact"}});
  expect_answers(alice, {{"/revoke bob all", "Privileges of bob: "}});
  alice.say("/grant bob all");
  EXPECT_THAT(core().accounts.get_player_privs("bob"), SizeIs(20));
}

TEST_F(AccountRules, GrantCallbacksRunWithTheGranterAndThenWithout) {
  bob.join();
  Names calls;
  core().register_on_priv_grant([&](auto name, auto granter, auto privilege) {
    calls.push_back(concat(name, '/', granter, '/', privilege));
    return false;
  });
  // The callback before this one returns false, which ends the run, so "never" must not appear
  // among the calls.
  core().register_on_priv_grant([&](auto...) { return calls.emplace_back("never"), true; });
  // A privilege whose own callback returns true keeps the general callbacks from hearing of it.
  // "quiet" is granted in the same command and leaves no call.
  core().register_privilege("quiet", {.on_grant = [](auto...) { return true; }});
  alice.say("/grant bob fly,quiet");
  // Each grant is announced twice, first with alice as the granter and then with none, hence the
  // gap between the two slashes.
  EXPECT_THAT(calls, ElementsAre("bob/alice/fly", "bob//fly"));
}

TEST_F(AccountRules, PrivilegesGivenToANewNameMakeItsAccountFirst) {
  start();
  set("default_password", "sesame");
  Names calls;
  const auto note = [&calls](const char* change) {
    // `calls` is held by reference and must outlive the world's use of the callback; `change` is
    // copied, since it is gone when `note` returns.
    return [&calls, change](auto name, auto, auto privilege) {
      return calls.push_back(concat(name, change, privilege)), false;
    };
  };
  core().register_on_priv_grant(note(" +"));
  core().register_on_priv_revoke(note(" -"));
  EXPECT_TRUE(core().accounts.set_player_privs("carol", {"interact", "fly"}));
  // The account is made with the usual "interact" and "shout" and then brought to the wanted set.
  // "interact" is in both, so only the two differences are reported, in no promised order.
  EXPECT_THAT(calls, UnorderedElementsAre("carol +fly", "carol -shout"));
  EXPECT_EQ(privileges_of("carol"), "fly,interact");
  EXPECT_TRUE(world().join("carol", ""));
  // False means admitted: an account made this way also gets the default password.
  EXPECT_FALSE(world().join("carol", "sesame"));
}

TEST_F(AccountRules, AnAddOnHandlerThatLacksAnOperationMakesItsCommandFail) {
  // This handler can only look accounts up, and gives the same two privileges for whatever name is
  // asked. They let alice issue the commands, which then fail for want of the operations behind
  // them.
  core().accounts.register_authentication_handler({.get_auth = [](auto) {
    return AuthEntry{.privileges = {"server", "password"}};
  }});
  expect_answers(
      alice, {{"/auth_reload", "Failed."}, {"/clearpassword bob", "Password of player \"bob\" could not be cleared"}});
  // There can be one add-on handler at a time, and a second registration is an error.
  EXPECT_THAT(error_of([&] { core().accounts.register_authentication_handler({}); }),
              StartsWith("Add-on authentication handler already registered by "));
}

using ChatCommands = Administration;

TEST_F(ChatCommands, TheDispatcherAnswersWhatItCannotRun) {
  expect_answers(
      bob,
      {{"/", "-!- Empty command"},
       {"/ me", "-!- Empty command"},
       {"/dance now", "-!- Invalid command: dance"},
       {"/spawnentity x", "You don't have permission to run this command (missing privileges: give)"},
       {"/help tp",
        "/tp <X>,<Y>,<Z> | <to_name> | (<name> <X>,<Y>,<Z>) | (<name> <to_name>): Teleport to position or player"}});
  // The help lists only what the asking player may run, so bob sees "pulverize" but not
  // "shutdown".
  EXPECT_THAT(bob.say("/help"), testing::AllOf(HasSubstr(" pulverize "), Not(HasSubstr("shutdown"))));
  // The sum has to follow when a command is added or removed.
  EXPECT_THAT(core().registered_chatcommands(), SizeIs(39 + 4 + 1));
}

TEST_F(ChatCommands, TheClientKeepsItsOwnAndMasksPasswords) {
  bob.join();
  // A line with one leading dot is for the client itself, but "...well" is ordinary chat and goes
  // out to everyone.
  expect_answers(alice, {{".list_players", "Online players: alice, bob"},
                         {".", "-!- Empty command"},
                         {".dance", "-!- Invalid command: dance"},
                         {"...well", "<alice> ...well"}});
  // The blanks and the name stay as typed, and the two words of the password become one mask that
  // does not show their length. With a single word, which may be the password, that word is
  // masked.
  alice.client().say("/setpassword  bob  open sesame");
  EXPECT_EQ(alice.heard().front(), "issued command: /setpassword  bob  ********");
  alice.client().say("/setpassword sesame");
  EXPECT_EQ(alice.heard().front(), "issued command: /setpassword ********");
  bob.say(".disconnect");
  EXPECT_FALSE(world().connection("bob"));
}

TEST_F(ChatCommands, ThePlayerActedUponHearsWhoDidIt) {
  bob.join();
  alice.grant("password");
  alice.say("/setpassword bob secret");
  alice.say("/clearpassword bob");
  alice.say("/revoke bob interact,shout");
  alice.say("/clearinv bob");
  EXPECT_EQ(alice.say("/setpassword alice secret"), "Password of player \"alice\" set");
  // The whole list is compared, so this also shows that clearing the password sends bob no
  // message.
  EXPECT_THAT(bob.heard(),
              ElementsAre("Your password was set by alice", "alice revoked privileges from you: interact shout",
                          "alice cleared your inventory."));
}

TEST_F(ChatCommands, Teleporting) {
  bob.move({10, 0, 0});
  // The rock takes the place at x = 11 beside bob, so alice arrives on his other side, at x = 9.
  // Later bob is brought to her and lands at x = 10, which is free.
  put({11, 0, 0}, "test:rock");
  alice.grant("teleport");
  expect_answers(alice, {{"/tp 1.5, -2 3", "Teleporting to (1.5,-2.0,3.0)"},
                         {"/tp 0,31001,0", "Cannot teleport out of map bounds!"},
                         {"/tp bob", "Teleporting to bob at (9.0,0.0,0.0)"},
                         {"/tp bo", "You don't have permission to teleport other players (missing bring privilege)"},
                         {"/spawn", "The spawn point is not set!"},
                         {"/setspawn", "The spawn point are set to (9.0,0.0,0.0)"}});
  alice.grant("bring");
  // These need "bring". Without it, a word that is neither a position nor a player gets the answer
  // about the missing privilege, as "/tp bo" does above.
  expect_answers(alice, {{"/tp bob alice", "Teleporting bob to alice at (10.0,0.0,0.0)"},
                         {"/tp bob 0,40000,0", "Teleporting bob to (0.0,40000.0,0.0)"},
                         {"/tp nan,0,0", "Invalid parameters (\"nan,0,0\") or player not found (see /help teleport)"}});
  bob.say("/spawn");
  EXPECT_EQ(bob->get_pos(), (Vec3{9, 0, 0}));
}

TEST_F(ChatCommands, TheSpawnPointCountsOnlyWithinTheMap) {
  const Vec3 here{1, 0, 1};
  // A coordinate of 31000 is still inside the map and 31001 is not. Alice is put back at `here`
  // before each try, so a spawn point that does not count leaves her there.
  const std::pair<const char*, Vec3> cases[] = {
      {"-31000,31000,0", {-31000, 31000, 0}}, {"0,31001,0", here}, {"0,0,-31001", here}};
  for (const auto& [spawn, arrival] : cases) {
    set("static_spawnpoint", spawn);
    alice.move(here);
    alice.say("/spawn");
    EXPECT_EQ(alice->get_pos(), arrival) << spawn;
  }
}

TEST_F(ChatCommands, ItemsAndPlayers) {
  bob.join();
  alice.grant("give");
  // The order matters. The large gift fills bob's inventory, so the next one finds no room. Alice
  // holds only the rock from the first line, so one "/pulverize" uses it up and the second has
  // nothing in hand.
  expect_answers(alice, {{"/giveme rock 5", "\"test:rock 5\" added to inventory."},
                         {"/give bob rock 9999", "\"test:rock 9999\" partially added to bob's inventory."},
                         {"/give bob rock", "\"test:rock\" could not be added to bob's inventory."},
                         {"/give eve rock", "eve is not a known player"},
                         {"/giveme ignore", "Giving 'ignore' is not allowed"},
                         {"/giveme pebble", "Cannot give an unknown item"},
                         {"/giveme rock 0", "Cannot give an empty item"},
                         {"/spawnentity __builtin:item", "\"__builtin:item\" spawned."},
                         {"/spawnentity __builtin:item 0,99999,0", "\"__builtin:item\" could not be spawned."},
                         {"/pulverize", "An item was pulverized."},
                         {"/pulverize", "Unable to pulverize, no item in hand."},
                         {"/clearinv bob", "Cleared bob's inventory."},
                         {"/pm bob", "Invalid usage, see /help msg."},
                         {"/m bob hi there", "Message sent."},
                         {"/kill bob", "bob has been killed."},
                         {"/kill bob", "bob is already dead."}});
  EXPECT_THAT(bob.stacks(), IsEmpty());
  EXPECT_THAT(bob.heard(), Contains("PM from alice: hi there"));
  EXPECT_THAT(bob.say("/clearinv alice"), StartsWith("You don't have permission to clear"));
  EXPECT_EQ(alice.say("/kick bob be nice"), "Kicked bob");
  EXPECT_FALSE(world().connection("bob"));
}

TEST_F(ChatCommands, KillIsRefusedOnlyWhereDamageIsSetOff) {
  alice.grant("server");
  set("enable_damage", "");
  restart();
  bob.join();
  EXPECT_EQ(alice.say("/kill bob"), "bob has been killed.");
  set("enable_damage", "false");
  restart();
  EXPECT_EQ(alice.say("/kill bob"), "Players can't be killed, damage has been disabled.");
}

TEST_F(ChatCommands, TimeWeatherAndSettings) {
  alice.grant("settime,weather");
  // The clock takes a number as well as hours and minutes, and wraps: -1000 is an hour before
  // midnight. In "/set", "-n" counts only in front of the name; further on it is part of the
  // value. Values are stored without a check, as "junk" shows.
  expect_answers(alice, {{"/time", "Current time is 12:00"},
                         {"/time 6:5", "Time of day changed."},
                         {"/time", "Current time is 6:05"},
                         {"/time 24:00", "Invalid hour (must be between 0 and 23 inclusive)."},
                         {"/time nan", "Invalid time."},
                         {"/settime -1000", "Time of day changed."},
                         {"/time", "Current time is 23:00"},
                         {"/weather hail", "Avalible weather types: none, rain, snow"},
                         {"/weather rain", "Set weather type: rain"},
                         {"/set motd hello", "Failed. Use '/set -n <name> <value>' to create a new setting."},
                         {"/set -n motd hello you", "motd = hello you"},
                         {"/set motd try -n a b", "motd = try -n a b"},
                         {"/set -n a=b c", "Failed. The settings file cannot hold that name or value."},
                         {"/set other", "other = <not set>"},
                         // A default is a value: it is answered, and may be changed without "-n".
                         {"/set default_privs", "default_privs = interact,shout"},
                         {"/set default_privs interact", "default_privs = interact"},
                         {"/set time_speed junk", "time_speed = junk"},
                         {"/set time_speed", "time_speed = junk"},
                         {"/set time_speed -5", "time_speed = -5"},
                         {"/set enable_fire false", "Failed. Use '/set -n <name> <value>' to create a new setting."},
                         {"/set -n enable_fire sometimes", "enable_fire = sometimes"},
                         {"/set enable_fire false", "enable_fire = false"},
                         {"/set mg_name", "mg_name = singlenode"}});
}

TEST_F(ChatCommands, RollbackUndoesDigging) {
  alice.grant("rollback");
  EXPECT_EQ(alice.say("/rollback bob"), "Rollback functions are disabled.");
  set("enable_rollback_recording", "true");
  fill({0, 0, 0}, {1, 0, 0}, "test:rock");
  bob.dig({0, 0, 0});
  // The numbers are range, seconds and limit. 101 is over the highest limit allowed, and those
  // left out take the defaults shown in the answer.
  expect_answers(alice, {{"/rollback_check 1 5 101", "That limit is too high!"},
                         {"/rollback_check 1", "Punch a node (range=1, seconds=86400s, limit=5)"}});
  // The command waits for a punch to learn where to look. Range 1 around x = 1 reaches the hole at
  // x = 0.
  alice.punch(NodePos{1, 0, 0});
  EXPECT_THAT(alice.heard(), ElementsAre("Checking (1,0,0)...", StartsWith("(0,0,0) player:bob test:rock -> air ")));
  EXPECT_THAT(alice.say("/rollback :player:bob 30"), testing::EndsWith("Reverting actions succeeded."));
  EXPECT_EQ(name_at({0, 0, 0}), "test:rock");
}

TEST_F(ChatCommands, RollbackReachesBackPastARestartAsFarAsTheLastSave) {
  alice.grant("rollback");
  set("enable_rollback_recording", "true");
  fill({0, 0, 0}, {3, 0, 0}, "test:rock");
  bob.dig({0, 0, 0});
  // The first dig goes through an orderly restart, the second is saved by the checkpoint, and the
  // third is lost in the crash, from the record as well as from the map.
  restart();
  bob.dig({1, 0, 0});
  world().checkpoint();
  bob.dig({2, 0, 0});
  crash();

  alice.say("/rollback_check 3");
  // Range 3 around x = 3 covers all three places, so the missing third record is not a matter of
  // distance.
  alice.punch(NodePos{3, 0, 0});
  EXPECT_THAT(alice.heard(), ElementsAre("Checking (3,0,0)...", StartsWith("(0,0,0) player:bob test:rock -> air "),
                                         StartsWith("(1,0,0) player:bob test:rock -> air ")));
  EXPECT_THAT(alice.say("/rollback bob"), testing::EndsWith("Reverting actions succeeded."));
  // The first two rocks are back through the rollback, the third because the crash undid the dig
  // itself.
  EXPECT_THAT((Names{name_at({0, 0, 0}), name_at({1, 0, 0}), name_at({2, 0, 0})}),
              ElementsAre("test:rock", "test:rock", "test:rock"));
}

TEST_F(ChatCommands, RollbackLiftsTheSandThatFellIntoTheHole) {
  alice.grant("rollback");
  set("enable_rollback_recording", "true");
  fill({5, -1, 0}, {5, 0, 0}, "test:rock");
  fill({5, 1, 0}, {5, 2, 0}, "test:sand");
  bob.dig({5, 0, 0});
  wait(2);
  // If nothing has fallen, the rest would prove nothing, so the test stops here.
  ASSERT_EQ(name_at({5, 0, 0}), "test:sand");

  EXPECT_THAT(alice.say("/rollback bob"), testing::EndsWith("Reverting actions succeeded."));
  // Putting back the rock alone would leave the sand one node too low or overwrite some of it. The
  // falls that followed from bob's dig have to be undone with it.
  EXPECT_THAT((Names{name_at({5, 0, 0}), name_at({5, 1, 0}), name_at({5, 2, 0})}),
              ElementsAre("test:rock", "test:sand", "test:sand"));
}

TEST_F(ChatCommands, AreasOfAnySizeLeaveTheServerResponsive) {
  put({0, 0, 0}, "test:rock");
  EXPECT_EQ(alice.say("/fixlight 1,2,3"), "Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)");
  // The two ends are far enough apart to touch two blocks, few enough to be finished within the
  // steps taken here.
  alice.say("/emergeblocks (100,0,0) (116,0,0)");
  step(2);
  EXPECT_THAT(alice.heard(), ElementsAre(StartsWith("Finished emerging 2 blocks in ")));
  alice.say("/emergeblocks here 30000");
  wait(2);
  // The large area is still being worked on after this time, so only progress is reported and no
  // end.
  EXPECT_THAT(alice.heard(), ElementsAre(StartsWith("emergeblocks update: ")));
  EXPECT_THAT(alice.say("/deleteblocks here 30000"), StartsWith("Successfully cleared area ranging from (-30000.0,"));
  // The rock put down at the start is gone, so the clearing took effect although the area is huge.
  EXPECT_EQ(name_at({0, 0, 0}), "air");
}

TEST_F(ChatCommands, ADelayedShutdownCanBeCancelled) {
  alice.say("/shutdown 1");
  alice.say("/shutdown -1");
  // Longer than the one second asked for, so a shutdown that had not been cancelled would be due
  // by now.
  wait(2);
  EXPECT_FALSE(world().shutdown_is_due());
  EXPECT_THAT(alice.say("/shutdown"), HasSubstr("*** Server shutting down (operator request)."));
  EXPECT_TRUE(world().shutdown_is_due());
}

TEST_F(ChatCommands, TheProfilerReportsByModuleOnceLoaded) {
  EXPECT_EQ(alice.say("/profiler"), "-!- Invalid command: profiler");
  set("profiler.load", "true");
  // The command does not exist until the world starts with the setting on. The report then has a
  // line for "test", the prefix of the nodes that the scene registers.
  restart();
  EXPECT_THAT(alice.say("/profiler"), HasSubstr("\ntest: "));
}

}  // namespace
}  // namespace loam
