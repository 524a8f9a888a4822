/*
 * Covers who may join a world, and what is kept of a player between visits. join() gives back the
 * reason for a refusal, or nothing on success. Where something must last, the test calls restart()
 * and then looks at passwords, bans or player data as they were read back from storage.
 */
#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

using Joining = EngineScene;

TEST_F(Joining, TakesAGoodNameThatIsFreeAndThatNoCallbackRefuses) {
  core().register_on_prejoinplayer([](std::string_view name, std::string_view) -> std::optional<std::string> {
    if (name == "mallory") return "not you";
    return {};
  });
  // The fourth name has 21 characters, one too many; the name of 20 characters below is accepted.
  // The last one is refused because alice is already playing.
  for (const char* name : {"", "a b", "a:b", "twenty-one-characters", "alice"})
    EXPECT_TRUE(world().join(name, "")) << name;
  EXPECT_EQ(world().join("mallory", ""), "not you");
  // A refused join must leave no account behind.
  EXPECT_FALSE(core().accounts.get_auth("mallory"));
  EXPECT_FALSE(world().join("Twenty_characters-20", ""));
}

TEST_F(Joining, APasswordIsSetByTheFirstJoinAndStoredAsASaltedHash) {
  ASSERT_FALSE(world().join("carol", "secret"));
  restart();
  EXPECT_EQ(world().join("carol", ""), "wrong password");
  EXPECT_EQ(world().join("carol", "Secret"), "wrong password");
  EXPECT_FALSE(world().join("carol", "secret"));
  EXPECT_THAT(*read("auth.txt"), Not(HasSubstr("secret")));
  // The same password gives another hash under another name, so equal passwords cannot be spotted
  // in the file.
  EXPECT_NE(core().accounts.get_auth("carol")->password, core().server.get_password_hash("dave", "secret"));

  set("default_password", "sesame");
  EXPECT_EQ(world().join("dave", "mine"), "wrong password");
  EXPECT_FALSE(world().join("dave", "sesame"));
}

TEST_F(Joining, ASingleplayerWorldHoldsOnePlayerAndNeverLocksThemOut) {
  singleplayer = true;
  set("default_password", "sesame");
  // The password is the right default, so the refusal can only come from the limit of one player.
  EXPECT_TRUE(world().join("bob", "sesame"));
  EXPECT_TRUE(core().server.ban_player("alice"));
  EXPECT_FALSE(world().join("alice", "anything"));
}

TEST_F(Joining, ABanHitsOneNameOnceTheEventEndsAndLasts) {
  bob.join();
  bool stayed_for_the_event = false;
  core().after(0, [&] {
    core().server.ban_player("bob");
    // The banned player stays until the event is over, so callbacks that still hold the player can
    // finish with it.
    stayed_for_the_event = core().players.get_player_by_name("bob") != nullptr;
  });
  step();
  EXPECT_TRUE(stayed_for_the_event);
  EXPECT_EQ(world().connection("bob"), nullptr);

  restart();
  EXPECT_EQ(world().join("bob", ""), "bob is banned");
  const Names address_and_name = split(core().server.get_ban_list(), "|");
  ASSERT_THAT(address_and_name, ElementsAre(StartsWith("fd00:"), "bob"));
  // A list entry has the form address|name, and here the address alone is enough to lift the ban.
  EXPECT_TRUE(core().server.unban_player_or_ip(address_and_name[0]));
  EXPECT_FALSE(world().join("bob", ""));
}

TEST_F(Joining, APlayerComesBackAsTheLeaveCallbacksLeftThem) {
  bob.move({3, 4, 5});
  // This item is not registered, yet its count, wear and metadata must survive saving.
  bob.wield("gone:thing 3 0 \"note\"");
  bob->set_hp(11);
  bob->set_attribute("home key", "1,2,3");
  core().register_on_leaveplayer([&](Player& player) {
    // By now the player can no longer be found by name, but the object still works, and the apple
    // added here must be saved with it.
    EXPECT_EQ(core().players.get_player_by_name(player.name()), nullptr);
    player.get_inventory().add_item("main", "test:apple");
  });

  restart();
  EXPECT_EQ(bob->get_pos(), (Vec3{3, 4, 5}));
  EXPECT_EQ(bob->get_hp(), 11);
  EXPECT_EQ(bob->get_attribute("home key"), "1,2,3");
  EXPECT_THAT(bob.stacks(), ElementsAre("gone:thing 3 0 \"note\"", "test:apple"));

  // A connected player is not removed. After leaving, the first call removes the data and the
  // second finds none.
  EXPECT_EQ(core().server.remove_player("bob"), RemovePlayerResult::connected);
  bob.leave();
  EXPECT_EQ(core().server.remove_player("bob"), RemovePlayerResult::removed);
  EXPECT_EQ(core().server.remove_player("bob"), RemovePlayerResult::no_such_player);
  EXPECT_THAT(bob.stacks(), IsEmpty());
}

}  // namespace
}  // namespace loam
