/*
 * Exercises the engine's objects through the shared scene: handles, refused numbers, radius
 * searches, attachment and punches. Removal, attachment and punches show their effect at once,
 * while movement needs step() or wait(), so the tests let time pass only where the result depends
 * on it.
 */
#include <limits>

#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

using ObjectsInPlay = EngineScene;
constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr double NO_NUMBER = std::numeric_limits<double>::quiet_NaN();

TEST_F(ObjectsInPlay, AHandleStaysStaleWhenItsSlotIsUsedAgain) {
  Object& first = probe({1, 2, 3});
  const ObjectRef stale = first.ref();
  const std::uint64_t number = world().number_of(first);
  first.remove();
  // A removed object can still be read until the next step; after that the test asks only the
  // handle and the number.
  EXPECT_EQ(first.get_pos(), (Vec3{1, 2, 3}));
  step();

  Object& second = probe({});
  EXPECT_EQ(stale.get(), nullptr);
  EXPECT_EQ(world().object_numbered(number), nullptr);
  // Numbers are not reused: the next object gets number + 1, so the old number stays without an
  // object.
  EXPECT_EQ(world().object_numbered(number + 1), &second);
}

TEST_F(ObjectsInPlay, WildNumbersAreNeverStored) {
  for (const Vec3 pos : {Vec3{NO_NUMBER, 0, 0}, Vec3{0, 1e9, 0}, Vec3{500, 0, 0}})
    EXPECT_EQ(core().objects.add_entity(pos, "test:probe"), nullptr);

  Object& box = probe({1, 2, 3});
  box.set_pos({1e9, 0, 0});
  box.set_velocity({NO_NUMBER, 0, 0});
  box.set_acceleration({0, INFINITE, 0});
  step();
  // A stored NaN or infinity would have reached the position during the step, so this one
  // comparison covers all three setters.
  EXPECT_EQ(box.get_pos(), (Vec3{1, 2, 3}));
}

TEST_F(ObjectsInPlay, ARadiusFindsExactlyWhatIsInReach) {
  Random random(7);
  const auto anywhere = [&] { return vector::apply({}, [&](double) { return random.fraction() * 30 - 15; }); };
  std::vector<Object*> all = {&alice.player()};
  for (int count = 0; count < 400; ++count) all.push_back(&probe(anywhere()));
  alice.move({1e12, 0, 0});

  // The boxes lie in a cube about 52 across its diagonal, so 96 reaches all of them. With -1 and
  // NaN every comparison is false, and nothing may be found, not even the mover itself.
  for (const double radius : {0.0, 0.5, 3.0, 17.0, 96.0, 1e13, INFINITE, -1.0, NO_NUMBER})
    for (int round = 0; round < 20; ++round) {
      Object& mover = *all[random.between(1, 400)];
      mover.set_pos(anywhere());
      std::set<Object*> expected;
      for (Object* object : all)
        if (vector::distance(object->get_pos(), mover.get_pos()) <= radius) expected.insert(object);
      const ObjectList found = core().objects.get_objects_inside_radius(mover.get_pos(), radius);
      // The sizes are compared first because the set built below would hide an object that was
      // found twice.
      ASSERT_EQ(found.size(), expected.size()) << radius;
      ASSERT_EQ(std::set(found.begin(), found.end()), expected) << radius;
    }
}

TEST_F(ObjectsInPlay, ARiderGoesWithItsMountUntilThatIsRemoved) {
  Object& boat = probe({0, 5, 0});
  alice->set_attach(boat, {0, 11, 0});
  // This would close a circle of attachments, so it is refused and the boat stays free.
  boat.set_attach(alice.player(), {});
  EXPECT_EQ(boat.get_attach(), nullptr);

  boat.set_velocity({20, 0, 0});
  wait(5);
  // 20 a second for 5 seconds gives 100. The attachment offset of 11 does not show in the rider's
  // position.
  EXPECT_EQ(alice->get_pos(), (Vec3{100, 5, 0}));
  EXPECT_TRUE(alice.client().move({}));

  boat.remove();
  EXPECT_EQ(alice->get_attach(), nullptr);
}

TEST_F(ObjectsInPlay, APunchHurtsByToolAndArmor) {
  // The targets start with 10 hp and the pick deals 4 to full fleshy armor. At 60 that is 2.4,
  // which costs 2; at 300 it is 12, which leaves 0 rather than -2 and removes the target.
  const struct {
    Groups armor;
    int hp_left;
  } cases[] = {{{{"fleshy", 100}}, 6},
               {{{"fleshy", 60}}, 8},
               {{{"fleshy", 100}, {"immortal", 1}}, 10},
               {{{"cracky", 100}}, 10},
               {{{"fleshy", 300}}, 0}};
  alice.wield("test:pick");
  for (const auto& [armor, hp_left] : cases) {
    Object& target = probe(alice->get_pos() + Vec3{0, 0, 3});
    target.set_armor_groups(armor);
    alice.punch(target);
    EXPECT_EQ(target.get_hp(), hp_left);
    EXPECT_EQ(target.is_removed(), hp_left == 0);
    EXPECT_EQ(state_of(target).punched_from, (Vec3{0, 0, 1}));
  }
}

}  // namespace
}  // namespace loam
