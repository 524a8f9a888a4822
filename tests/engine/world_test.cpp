/*
 * Drives whole worlds through steps, restarts and shutdowns, and checks what they keep apart and
 * what they save. Callbacks registered on the core make a step or a save fail on purpose, and the
 * state is then read from the world or its database.
 */
#include "engine/headless/storage/storage.h"
#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

using Worlds = EngineScene;

TEST_F(Worlds, TwoRunSideBySideWithoutTouchingEachOther) {
  TestWorld other;
  other.loads_game = false;
  other.test_module = test_module;
  Object &here = probe({0, 5, 0}), &there = other.spawn("test:probe", {0, 5, 0});
  put({}, "test:stone");
  alice.wield("test:apple");
  step(3);
  other.step();

  EXPECT_EQ(state_of(here).steps, 3);
  EXPECT_EQ(state_of(there).steps, 1);
  EXPECT_EQ(other.name_at({}), "air");
  EXPECT_THAT(other.alice.stacks(), IsEmpty());
}

TEST_F(Worlds, TheClockFollowsTimeSpeedAndIsSaved) {
  set("time_speed", "21600");
  // At 21600 game seconds a second, three seconds add 64800, or 0.75 of a day. From noon of day 0
  // that is 1.25: day 1 at 0.25.
  wait(3);
  restart();
  EXPECT_NEAR(core().server.get_timeofday(), 0.25, 1e-9);
  EXPECT_EQ(core().server.get_day_count(), 1);
}

TEST_F(Worlds, AShutdownComesAfterItsDelayUnlessItIsCancelled) {
  core().server.request_shutdown("", false, 1);
  // A negative delay withdraws the request before it.
  core().server.request_shutdown("", false, -1);
  wait(2);
  EXPECT_FALSE(world().shutdown_is_due());

  core().server.request_shutdown("", false, 1);
  // One second is twenty steps, so the shutdown is due at the twentieth and not before.
  step(19);
  EXPECT_FALSE(world().shutdown_is_due());
  step();
  EXPECT_TRUE(world().shutdown_is_due());
}

TEST_F(Worlds, AreSavedEvenWhenTheRulesFailAndFailAgainOnTheWayOut) {
  core().register_globalstep([](double) { throw std::runtime_error("first"); });
  core().register_on_leaveplayer([](Player&) { throw std::runtime_error("second"); });
  put({}, "test:stone");
  alice.wield("test:apple");
  EXPECT_EQ(error_of([&] { step(); }), "first");
  EXPECT_EQ(error_of([&] { world().shut_down(); }), "second");

  // What is found afterwards was saved although both callbacks threw.
  crash();
  EXPECT_EQ(name_at({}), "test:stone");
  EXPECT_EQ(alice.wielded(), "test:apple");
}

TEST_F(Worlds, ALastSaveThatLeavesAFileOutStillTakesTheNoteOfItsFilesOutOfTheDatabase) {
  // Shared with the callback, so that changing it here changes what the next save does.
  const auto is_last = std::make_shared<bool>(false);
  core().register_on_save([is_last](WorldFiles& files) {
    files.write("diary.txt", *is_last ? "last" : "first", FileAccess::usual);
    if (*is_last) files.leave_out("notes.txt", "it is kept out");
  });
  world().checkpoint();
  *is_last = true;
  EXPECT_THAT(error_of([&] { world().shut_down(); }), HasSubstr("notes.txt is left out"));
  *is_last = false;

  EXPECT_EQ(storage().load(headless::Storage::NamedTable::world, "staged files"), std::nullopt);
  EXPECT_EQ(read("diary.txt"), "last");
  EXPECT_EQ(read("notes.txt"), std::nullopt);
}

}  // namespace
}  // namespace loam
