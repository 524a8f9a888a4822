/*
 * Sends probe entities away by moving Alice, restarting or crashing, and checks which come back
 * and in what state. Each unloading adds a "+" to a probe's data, so the text tells how often it
 * was put to sleep and not just that it survived. Moving Alice back wakes the entities at once,
 * while putting them to sleep takes some time, hence the wait after she leaves.
 */
#include "engine/headless/objects/stored_object.h"
#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

class StoredEntities : public EngineScene {
 protected:
  /// A "+" is added each time that a probe is unloaded.
  Names probe_data() {
    Names data;
    for (const Object* object : entities("test:probe")) data.push_back(state_of(*object).data);
    return data;
  }
};

TEST_F(StoredEntities, ComeBackAsTheyWereAfterUnloadingAndARestart) {
  // The line break and the quote would damage the record if the text were stored without care for
  // them.
  Object& box = probe({1, 2, 3}, "a\n\"b");
  box.set_hp(7);
  box.set_yaw(1.5);
  box.set_velocity({0.25, 0, 0});
  probe({1, 2, 3}, "fleeting");
  const ObjectRef handle = box.ref();

  alice.move({500, 0, 0});
  wait(2);
  // The reference outlives its object and gives null once the object is unloaded.
  EXPECT_EQ(handle.get(), nullptr);
  wait(10);
  alice.move({});
  ASSERT_THAT(probe_data(), ElementsAre("a\n\"b+"));
  // The probe went to sleep at some time in the first 2 seconds and 10 more followed, so it was
  // away for 10 to 12.
  EXPECT_NEAR(state_of(*entities("test:probe")[0]).seconds_away, 11, 1);

  restart();
  ASSERT_THAT(probe_data(), ElementsAre("a\n\"b++"));
  const Object& back = *entities("test:probe")[0];
  EXPECT_EQ(back.get_pos(), (Vec3{1, 2, 3}));
  EXPECT_EQ(back.get_velocity(), (Vec3{0.25, 0, 0}));
  EXPECT_EQ(back.get_hp(), 7);
  EXPECT_EQ(back.get_yaw(), 1.5);
}

TEST_F(StoredEntities, SleepWhileTheirBlockIsLoadedButNotActive) {
  probe({1, 2, 3}, "sleeper");
  alice.move({500, 0, 0});
  wait(2);
  // Placing a node loads the block without a player near it, which must not wake the probe.
  put({1, 1, 3}, "test:stone");
  wait(2);
  EXPECT_THAT(probe_data(), IsEmpty());

  alice.move({});
  EXPECT_THAT(probe_data(), ElementsAre("sleeper+"));
}

TEST_F(StoredEntities, ACheckpointHoldsEachExactlyOnceWhereverItHasBeen) {
  Object &wanderer = probe({1, 1, 1}, "wanderer"), &doomed = probe({1, -5, 1}, "doomed");
  probe({20, 1, 1}, "sleeper");
  world().checkpoint();

  // Moves into another block after the first checkpoint has stored it in the old one, so the next
  // checkpoint has to remove that copy.
  wanderer.set_pos({-5, 1, 1});
  doomed.remove();
  alice.move({-5, 0, 0});
  wait(2);
  world().checkpoint();
  probe({}, "unsaved");

  crash();
  alice.move({});
  // The wanderer has no "+", since a checkpoint stores it without unloading it. The sleeper was
  // left behind and unloaded once.
  EXPECT_THAT(probe_data(), UnorderedElementsAre("wanderer", "sleeper+"));
}

TEST_F(StoredEntities, ASnapshotDoesNotWakeBesideItsOriginal) {
  probe({1, 1, 1}, "one");
  world().checkpoint();
  alice.move({500, 0, 0});
  // Alice is back before any time passes, so the probe is still awake beside the copy the
  // checkpoint stored. Only one may be there.
  alice.move({});
  EXPECT_THAT(probe_data(), ElementsAre("one"));
}

TEST_F(StoredEntities, OneWhoseNameIsNotRegisteredWaitsForItsModule) {
  probe({1, 1, 1}, "patient");
  has_probes = false;
  restart();
  // Another object in the same block makes the checkpoint store that block's objects again, and
  // the unknown one must be kept among them.
  core().events().spawn_item({1, 1, 1}, core().stack("test:apple"));
  world().checkpoint();

  has_probes = true;
  restart();
  EXPECT_THAT(probe_data(), ElementsAre("patient+"));
  EXPECT_THAT(dropped_items(), ElementsAre("test:apple"));
}

TEST_F(StoredEntities, AHookThatFailsLosesNone) {
  probe({1, 1, 1}, "stubborn");
  probe({1, 1, 1}, "other");
  EXPECT_EQ(error_of([&] { probe({}, "fails"); }), "no waking");
  EXPECT_EQ(error_of([&] { world().shut_down(); }), "no unloading");
  EXPECT_EQ(world().host().blame().module(), "test");

  // There was no checkpoint, so both probes can come back only from what the failed shutdown
  // stored.
  crash();
  EXPECT_THAT(probe_data(), ElementsAre("stubborn", "other"));
}

TEST_F(StoredEntities, ClearingAndDeletingReachThoseThatAreNotLoaded) {
  probe({1, 1, 1}, "deleted");
  probe({-5, 1, 1}, "spared");
  alice.move({500, 0, 0});
  wait(2);
  // Reaches the stored probe at x = 1 with its block asleep, and leaves the one at x = -5 in the
  // next block.
  core().server.delete_area({9, 9, 9}, {0, 0, 0});
  alice.move({});
  EXPECT_THAT(probe_data(), ElementsAre("spared+"));

  alice.move({500, 0, 0});
  wait(2);
  probe({500, 0, 0}, "active");
  core().server.clear_objects(ClearObjectsMode::quick);
  alice.move({});
  EXPECT_THAT(probe_data(), IsEmpty());
}

TEST(StoredObjectText, IsRefusedWhenCutShortOrOutsideTheMap) {
  using namespace headless;
  // The length is given, as the zero byte would otherwise end the string. Data may hold any bytes.
  const StoredObjects objects = {{"a:b", {0.1, 2, 3}, {4, 5, 6}, 0.3, 9, 12.05, std::string("\0\xff", 2)}};
  const std::string bytes = encode_objects(objects);
  EXPECT_EQ(decode_objects(bytes), objects);
  // Tries every shorter length, so that a cut within any field is refused and not read as a
  // smaller list.
  for (size_t length = 0; length < bytes.size(); ++length) EXPECT_FALSE(decode_objects(bytes.substr(0, length)));
  EXPECT_FALSE(decode_objects(encode_objects({{.name = "a:b", .pos = {1e9, 0, 0}}})));
}

}  // namespace
}  // namespace loam
