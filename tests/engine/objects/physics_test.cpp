/*
 * Checks how bodies move among nodes: falling, landing, sliding along walls, climbing and resting,
 * and how node boxes turn with facedir. The fixture lays a stone floor, tests add nodes and bodies
 * to it, and wait() or step() runs the motion. Nodes reach half a unit around their centre, so the
 * floor's top is at 0.5 and a default probe rests on it at y = 1.
 */
#include "engine/headless/objects/node_boxes.h"
#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

constexpr Vec3 GRAVITY = {0, -10, 0};
constexpr Box LOWER_HALF = {-0.5, -0.5, -0.5, 0.5, 0, 0.5};

class Bodies : public EngineScene {
 protected:
  Bodies() {
    register_more = [](Core& core) {
      core.register_node(
          "test:slab",
          {.drawtype = DrawType::nodebox, .paramtype2 = ParamType2::facedir, .node_box = fixed_box(LOWER_HALF)});
    };
    fill({-2, 0, -2}, {8, 0, 2}, "test:stone");
  }

  Object& falling(Vec3 pos, Vec3 velocity = {}) {
    Object& box = probe(pos);
    box.set_velocity(velocity);
    box.set_acceleration(GRAVITY);
    return box;
  }
};

TEST_F(Bodies, ABoxFallsRestsAndFallsOnWhenTheGroundGoes) {
  Object& box = falling({0, 7.3, 0});
  wait(0.5);
  // Half of 10 times 0.5 squared is 1.25. The tight tolerance demands the exact curve of the fall,
  // not a sum that drifts with the length of a step.
  EXPECT_NEAR(box.get_pos().y, 7.3 - 1.25, 1e-9);

  wait(2);
  EXPECT_EQ(box.get_pos(), (Vec3{0, 1, 0}));
  EXPECT_EQ(box.get_velocity(), Vec3());

  put({0, -3, 0}, "test:stone");
  put({0, 0, 0}, "air");
  wait(2);
  // The new ground's top is at -2.5, so the body rests at -2. A body at rest must notice that the
  // node below it has gone.
  EXPECT_EQ(box.get_pos().y, -2);
}

TEST_F(Bodies, AWallStopsOnlyTheComponentThatRunsIntoItAtAnySpeed) {
  fill({5, 1, -2}, {5, 1, 2}, "test:stone");
  // At the higher speeds a single step would carry the body far past the wall, so checking only
  // where a step ends would miss it.
  for (const double speed : {5.0, 500.0, 1e300}) {
    Object& box = falling({0, 1, 0}, {speed, 0, 1});
    wait(1);
    EXPECT_EQ(box.get_pos().x, 4) << speed;
    EXPECT_EQ(box.get_velocity(), (Vec3{0, 0, 1})) << speed;
  }
}

TEST_F(Bodies, ABoxThatGrazesAWallFallsToItsFoot) {
  fill({5, 1, -2}, {5, 8, 2}, "test:stone");
  // The wall's face is at 4.5 and the body's side at 4.55, so they overlap by 0.05. The body must
  // neither catch on the wall's nodes nor be pushed aside.
  Object& box = falling({4.05, 6.2, 0});
  wait(2);
  EXPECT_EQ(box.get_pos(), (Vec3{4.05, 1, 0}));
}

TEST_F(Bodies, UnloadedBlocksAndTheEdgeOfTheMapStopAPhysicalBodyOnly) {
  Object& box = probe({0, 5, 0});
  box.set_velocity({0, 1e9, 0});
  step();
  // The body's top is then at 31.5, the lower face of the first cell that is not loaded, which
  // stops it like a solid node.
  EXPECT_EQ(box.get_pos().y, 31);

  // Moving a player loads the blocks around the new position, which the two probes need there.
  alice.move({MAP_LIMIT, 0, 0});
  Object& solid = probe({MAP_LIMIT - 3, 0, 0});
  Object& ghost = probe({MAP_LIMIT - 3, 0, 0});
  // The ghost leaves the map and is removed during the wait, so it is looked up through a handle
  // instead of its reference.
  const ObjectRef ghost_ref = ghost.ref();
  ghost.edit_properties().physical = false;
  for (Object* object : {&solid, &ghost}) object->set_velocity({20, 0, 0});
  wait(1);
  EXPECT_NEAR(solid.get_pos().x, MAP_LIMIT, 1e-6);
  EXPECT_EQ(ghost_ref.get(), nullptr);
}

TEST_F(Bodies, ClimbsWhatItsStepHeightReaches) {
  put({2, 1, 0}, "test:slab");
  put({3, 1, 0}, "test:stone");
  fill({4, 1, 0}, {4, 2, 0}, "test:stone");
  const struct {
    double stepheight;
    // The slab's top is at 1 and the stone's at 1.5, two rises of 0.5 that a step height of 0.6
    // can climb. The last wall rises by 1 and stops the body at x = 3. With no step height the
    // slab's face at 1.5 already stops it at x = 1.
    Vec3 end;
  } cases[] = {{0, {1, 1, 0}}, {0.6, {3, 2, 0}}};
  for (const auto& [stepheight, end] : cases) {
    Object& box = falling({0, 1, 0}, {2, 0, 0});
    box.edit_properties().stepheight = stepheight;
    wait(3);
    EXPECT_EQ(box.get_pos(), end) << stepheight;
  }
}

TEST_F(Bodies, LandsOnANodeBoxAsItIsTurned) {
  constexpr int UPSIDE_DOWN = 20;
  put({0, 1, 0}, "test:slab");
  put({3, 1, 0}, "test:slab", UPSIDE_DOWN);
  Object &low = falling({0, 4, 0}), &high = falling({3, 4, 0});
  wait(2);
  // Upright, the slab ends at the node's centre, y = 1. Upside down it fills the upper half and
  // ends at 1.5, so that body rests half a unit higher.
  EXPECT_EQ(low.get_pos().y, 1.5);
  EXPECT_EQ(high.get_pos().y, 2);
}

TEST_F(Bodies, OneThatStartsInsideANodeIsNeitherFlungNorHeld) {
  put({4, 1, 0}, "test:stone");
  // The first body starts 0.3 deep in the floor and is lifted onto it. The second fills the same
  // space as a stone and stays put, yet can still walk out sideways.
  Object &wading = falling({0, 0.7, 0}), &buried = falling({4, 1, 0});
  wait(1);
  EXPECT_EQ(wading.get_pos(), (Vec3{0, 1, 0}));
  EXPECT_EQ(buried.get_pos(), (Vec3{4, 1, 0}));

  buried.set_velocity({2, 0, 0});
  wait(1);
  EXPECT_NEAR(buried.get_pos().x, 6, 1e-9);
}

TEST_F(Bodies, SkippingThePhysicsOfASteadyBodyNeverChangesItsWay) {
  Random random(3);
  const auto up_to = [&](double reach) { return (random.fraction() * 2 - 1) * reach; };
  const auto scatter = [&](int count) {
    for (; count > 0; --count) {
      const NodePos pos = {random.between(-12, 12), random.between(0, 1), random.between(-12, 12)};
      const std::string name = random.pick(Names{"air", "test:stone", "test:slab"});
      put(pos, name, random.between(0, 23));
    }
  };
  fill({-15, -1, -15}, {15, 0, 15}, "test:stone");
  scatter(150);
  // Each pair starts alike. Only the second body is woken before every step, so a difference means
  // that skipped physics changed the path of the first.
  std::vector<std::pair<Object*, Object*>> twins;
  for (int count = 0; count < 60; ++count) {
    const Vec3 pos = {up_to(5), 3, up_to(5)}, velocity = {up_to(1.3), 0, up_to(1.3)};
    const double half = 0.6 + up_to(0.5);
    twins.emplace_back(&falling(pos, velocity), &falling(pos, velocity));
    for (Object* twin : {twins.back().first, twins.back().second})
      twin->edit_properties() = {
          .physical = true, .collisionbox = {-half, 0, -half, half, 1, half}, .stepheight = count % 3 * 0.55};
  }

  for (int round = 0; round < 150; ++round) {
    // Nodes change under bodies that may already be at rest, which is when a wrongly skipped step
    // would show.
    if (round % 25 == 0) scatter(20);
    for (const auto& [left_alone, woken] : twins) woken->edit_properties();
    step();
    for (const auto& [left_alone, woken] : twins) ASSERT_EQ(left_alone->get_pos(), woken->get_pos()) << round;
  }
}

TEST(NodeBoxes, TheBackOfANodeGoesWhereItsFacedirPoints) {
  // The box is a single point at the node's back, so after a turn its min corner is exactly where
  // the back now points.
  const ItemDefinition node = {.paramtype2 = ParamType2::facedir, .node_box = fixed_box({0, 0, 1, 0, 0, 1})};
  const std::pair<int, Vec3> cases[] = {{0, {0, 0, 1}}, {1, {1, 0, 0}},   {3, {-1, 0, 0}}, {4, {0, -1, 0}},
                                        {8, {0, 1, 0}}, {13, {0, -1, 0}}, {17, {0, 1, 0}}, {21, {-1, 0, 0}}};
  for (const auto& [facedir, back] : cases) EXPECT_EQ(headless::node_boxes(node, facedir)[0].min, back) << facedir;
}

}  // namespace
}  // namespace loam
