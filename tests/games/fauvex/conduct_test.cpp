/*
 * Runs mobs in a simulated world and checks how they move, pick targets, breed and fight, by
 * letting time pass and reading back their state, target and position. A test defines its mob,
 * lays the ground, adds the mob by name and waits, so definitions have to come first. Many
 * definitions switch off random walking and jumping, so that only the behaviour under test can
 * move the mob. The attack fixtures add a dart that logs what it strikes into a shared list, and a
 * digger that besieges Alice behind walls.
 */
#include "tests/games/fauvex/pasture.h"

namespace loam {
namespace {

using namespace mobs;
using MobMovement = Pasture;
using MobTargets = Pasture;
using MobBreeding = Pasture;

constexpr std::string_view HUNTER = "test:hunter";

// The shared base for fighting mobs, which tests adjust before defining it. Its zero attack_chance
// does not keep it peaceful: the target tests expect it to pick a victim by itself within a
// second.
MobDefinition hunter(AttackType attack_type = AttackType::dogfight) {
  return {.type = MobType::monster,
          .attack_type = attack_type,
          .attack_chance = 0,
          .collisionbox = {-0.3, -0.01, -0.3, 0.3, 0.9, 0.3},
          .sounds = {.random = "grumble", .fuse = "hiss", .explode = "bang"},
          .jump = false,
          .walk_chance = 0,
          .view_range = 12,
          .reach = 2,
          .damage = 1,
          .arrow = "test:dart",
          .shoot_interval = 1};
}

class MobAttacks : public Pasture {
 public:
  MobAttacks() {
    const auto note = [this](Arrow&, Object& hit) { hits.push_back(hit.is_player() ? "player" : "mob"); };
    const ArrowDefinition dart{.velocity = 10,
                               .hit_player = note,
                               .hit_mob = note,
                               .hit_node = [this](Arrow&, Vec3, std::string_view node) { hits.emplace_back(node); },
                               .drop = true,
                               .tail = true,
                               .tail_texture = "spark.png"};
    // The dart is captured by value, because it is a local of this constructor and would be gone
    // if the callback ran later.
    on_load([dart](Mobs& mobs) {
      mobs.register_arrow("test:dart", dart);
      mobs.core.register_craftitem("test:dart", {});
    });
  }

  // Aims the mob at Alice directly, so the attack tests do not depend on how it finds a target.
  // The steps before that let it settle where it was put.
  Mob& set_on_alice(MobDefinition definition, Vec3 feet = {0, 0.5, 0}) {
    define("hunter", std::move(definition));
    lay_ground();
    Mob& mob = add(HUNTER, feet);
    step(6);
    mob.do_attack(alice.player());
    return mob;
  }
  // Any loss of health counts as a hit, so Alice must be at full health when this is called.
  bool alice_is_hit_within(double seconds) {
    return wait_until([&] { return alice->get_hp() < PLAYER_MAX_HP; }, seconds);
  }

  // What the darts struck, in order: "player", "mob" or the name of a node.
  Names hits;
};

TEST_F(MobMovement, FacesTowardAndAwayFromAPointInEveryDirection) {
  define("crab", {.rotate = 90});
  Mob& crab = *spawn("test:crab", {}).entity<Mob>();

  // Each point has length 1, as with 0.6 and 0.8, so at speed 1 the velocity must equal the point
  // itself. The model's quarter turn must not show in the heading.
  for (const Vec3 point : {Vec3{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0.6, 0, -0.8}, {-0.6, 0, 0.8}}) {
    crab.set_yaw(crab.yaw_toward(point));
    crab.set_velocity(1);
    EXPECT_LT(vector::distance(crab.object().get_velocity(), point), 1e-9) << testing::PrintToString(point);
    crab.set_yaw(crab.yaw_away_from(point));
    crab.set_velocity(1);
    EXPECT_LT(vector::distance(crab.object().get_velocity(), -point), 1e-9) << testing::PrintToString(point);
  }
}

TEST_F(MobMovement, TurnsTheShortWayRound) {
  define("top", {});
  Mob& top = add("test:top");
  top.set_yaw(0.1);
  // A full turn is about 6.283, so 6.2 lies only 0.18 back from 0.1, across zero. On that way the
  // cosine stays above 0.99, whereas the long way would pass -1.
  top.set_yaw(6.2, 8);

  for (int i = 0; i < 8; ++i) {
    EXPECT_GT(std::cos(top.object().get_yaw()), 0.99);
    step();
  }
  EXPECT_EQ(top.object().get_yaw(), 6.2);
}

TEST_F(MobMovement, DrawsAmongTheVariantsOfAnAnimationAndThenKeepsIt) {
  // The numbering skips walk2 on purpose: a draw that finds no clip leaves "stand" playing, which
  // is why frame 0 is among the expected results.
  define("actor",
         {.animation = {.clips = {{"stand", 0, 1}, {"walk", 10, 11}, {"walk1", 20, 21}, {"walk3", 30, 31, 40}}}});
  Mob& actor = add("test:actor");

  std::map<double, double> speed_by_first_frame;
  for (int i = 0; i < 50; ++i) {
    // Going back to "stand" forces a new draw, since setting "walk" again while it plays keeps the
    // variant.
    actor.set_animation("stand");
    actor.set_animation("walk");
    const Animation playing = actor.object().get_animation();
    speed_by_first_frame[playing.frames.x] = playing.speed;
    actor.set_animation("walk");
    EXPECT_TRUE(playing.frames.x == 0 || actor.object().get_animation().frames == playing.frames);
  }
  EXPECT_EQ(speed_by_first_frame, (std::map<double, double>{{0, 15}, {10, 15}, {20, 15}, {30, 40}}));
}

TEST_F(MobMovement, NewAnimalsWander) {
  lay_ground();
  const Mob& cow = add("mobs_animal:cow");
  EXPECT_TRUE(wait_until([&] { return vector::length(cow.pos()) > 2; }, 30));
}

TEST_F(MobMovement, FearsOnlyADropDeeperThanItsLimit) {
  define("climber", {.fear_height = 4});
  lay_ground();
  for (const int height : {3, 5}) {
    // The ground's top is at 0.5, so the feet are 3.1 and 5.1 nodes above it, on either side of
    // the limit of 4.
    Mob& climber = add("test:climber", {0, height + 0.6, 0});
    EXPECT_EQ(climber.is_at_cliff(), height == 5);
  }
}

TEST_F(MobMovement, JumpsAtAWallButNotAtAFence) {
  define("goat", {.stepheight = 0, .jump_height = 6});
  // The gate has an empty definition, so nothing but its name sets it apart as a kind of fence.
  on_load([](Mobs& mobs) { mobs.core.register_node("test:gate", {}); });
  lay_ground();
  put({0, 1, 1}, "default:stone");
  put({4, 1, 1}, "test:gate");
  Mob& at_wall = add("test:goat", {0, 0.5, 0});
  Mob& at_fence = add("test:goat", {4, 0.5, 0});

  EXPECT_TRUE(at_wall.do_jump());
  // The call reports true here as well, although the mob stays down; only the velocity and
  // facing_fence tell the two cases apart.
  EXPECT_TRUE(at_fence.do_jump());

  EXPECT_EQ(at_wall.object().get_velocity().y, 6);
  EXPECT_EQ(at_fence.object().get_velocity().y, 0);
  EXPECT_TRUE(at_fence.facing_fence);

  // Only jumps made while moving count toward trying another way.
  at_wall.set_velocity(1);
  // The delay is checked before each call, so it has to appear with the fourth jump and no sooner.
  // The jump made above at rest is not one of the four.
  for (int jump = 1; jump <= 4; ++jump) {
    EXPECT_NE(at_wall.delay, 8) << jump;
    at_wall.do_jump();
  }
  EXPECT_EQ(at_wall.delay, 8);
  EXPECT_EQ(at_wall.target_yaw, at_wall.object().get_yaw() + 1.35);
}

TEST_F(MobMovement, FloatsOrSinksAndMakesForTheShore) {
  define("cork", {.jump = false, .walk_chance = 0});
  define("anvil", {.jump = false, .walk_chance = 0, .floats = false});
  define("cat", {.passive = true, .water_damage = 1});
  // A glass tank, filled with water afterwards so that a shell one node thick remains. The sand
  // just outside, at x = 4, is the only shore.
  fill({-3, -4, -3}, {3, 0, 3}, "default:glass");
  fill({-2, -3, -2}, {2, 0, 2}, "default:water_source");
  put({4, 0, 0}, "default:sand");
  put({4, -1, 0}, "default:glass");
  const Mob& cork = add("test:cork", {0, -2, 0});
  const Mob& anvil = add("test:anvil", {1, -2, 0});
  Mob& cat = add("test:cat", {0, -1, 0}, R"(return {state = "walk"})");
  const double health = cat.health;

  wait(1);
  EXPECT_EQ(cat.health, health - 1);
  // Heading is (-sin yaw, cos yaw), so 1.5 PI points along +x, toward the sand.
  EXPECT_NEAR(cat.target_yaw, 1.5 * PI, 1e-9);
  wait(3);
  EXPECT_GT(cork.pos().y, -1);
  EXPECT_LT(anvil.pos().y, -3);
}

TEST_F(MobMovement, ASwimmerFlopsOnLandAndRecoversNearWater) {
  define("fish", {.walk_chance = 0, .fly = true, .fly_in = {"default:water_source"}});
  lay_ground();
  const Mob& fish = add("test:fish", {0, 3, 0});

  wait(2);
  EXPECT_EQ(fish.state, MobState::flop);
  EXPECT_LT(fish.pos().y, 1);

  // The water is beside the fish, not around it, and that is enough to end the flopping.
  put({1, 1, 0}, "default:water_source");
  wait(1);
  EXPECT_EQ(fish.state, MobState::stand);
}

TEST_F(MobMovement, IsDrawnToItsFavouriteNodes) {
  // With walk_chance at 0, only the pull of the gold block can bring the bee there.
  define("bee", {.jump = false, .walk_chance = 0, .view_range = 8, .stay_near = StayNear{{"default:goldblock"}, 1}});
  lay_ground();
  put({7, 0, 0}, "default:goldblock");
  const Mob& bee = add("test:bee");

  EXPECT_TRUE(wait_until([&] { return vector::distance(bee.pos(), {7, 1, 0}) < 2; }, 15));
}

TEST_F(MobMovement, AnNpcTakingOrdersFollowsItsOwnerAloneWhateverOthersHold) {
  define("squire", {.type = MobType::npc, .jump = false, .walk_chance = 0, .follow = {"default:apple"}});
  lay_ground();
  // The text is a Lua table of saved fields, with which the mob starts.
  const Mob& squire = add("test:squire", {0, 0.5, 6}, R"(return {order = "follow", owner = "alice"})");
  // Bob stands 4 nodes away with the food that squires follow, and must still be ignored. Alice
  // later stands equally near on the other side.
  bob.move({0, 0.5, 2});
  bob.wield("default:apple");

  wait(3);
  EXPECT_EQ(squire.following, ObjectRef());

  alice.move({0, 0.5, 10});
  wait(2);
  EXPECT_EQ(squire.following, alice->ref());
}

TEST_F(MobMovement, IsPushedByItsNeighboursUnlessTheyPushAlike) {
  define("ball", {.jump = false, .walk_chance = 0, .pushable = true});
  lay_ground();
  const Mob& ball = add("test:ball", {0, 0.5, -7.4});
  // Alice and Bob stand 0.6 on either side of the ball, so their pushes cancel and it must not
  // move at all. Once Bob is gone, Alice alone pushes it along z.
  bob.move({0, 0.5, -6.8});

  wait(2.5);
  EXPECT_EQ(ball.pos().z, -7.4);

  bob.move({4, 0.5, -8});
  wait(1.5);
  EXPECT_GT(ball.pos().z, -7.1);
  EXPECT_EQ(ball.pos().x, 0);
}

TEST_F(MobBreeding, ItsOwnHooksDecideOnEachBirthAndOnGrowingUp) {
  bool allows_birth = false;
  int births_asked = 0, grown = 0;
  define("hare", {.jump = false,
                  .walk_chance = 0,
                  .on_breed =
                      [&](Mob&, Mob* mate) {
                        ++births_asked;
                        return allows_birth && mate;
                      },
                  .on_grown = [&](Mob&) { ++grown; }});
  lay_ground();
  constexpr std::string_view READY = R"(return {horny = true})";
  add("test:hare", {0, 0.5, 0}, READY);
  add("test:hare", {1, 0.5, 0}, READY);

  wait(6.5);
  // The hook is asked once for the pair, not once for each parent.
  EXPECT_EQ(births_asked, 1);
  EXPECT_THAT(entities("test:hare"), SizeIs(2));

  allows_birth = true;
  add("test:hare", {8, 0.5, 0}, READY);
  add("test:hare", {9, 0.5, 0}, READY);
  wait(6.5);
  EXPECT_EQ(births_asked, 2);
  // Four parents and one young: the first pair, once refused, is not asked again.
  EXPECT_THAT(entities("test:hare"), SizeIs(5));
  EXPECT_THAT(particles, Not(Contains("tnt_smoke.png")));

  const Mob& leveret = add("test:hare", {-8, 0.5, 0}, R"(return {child = true, hornytimer = 240})");
  ASSERT_TRUE(wait_until([&] { return !leveret.child; }, 2));
  EXPECT_EQ(grown, 1);
  EXPECT_LT(leveret.object().get_velocity().y, 1);
}

TEST_F(MobTargets, AMonsterPicksTheNearestPlayerThatItCanSee) {
  define("hunter", hunter());
  lay_ground();
  // Alice is nearer, at 4 nodes against Bob's 6, but stone hides her. The cobwebs on the way to
  // Bob do not block sight.
  fill({-1, 1, -2}, {1, 3, -2}, "default:stone");
  alice.move({0, 0.5, -4});
  bob.move({6, 0.5, 0});
  fill({1, 1, 0}, {5, 2, 0}, "mobs:cobweb");
  const Mob& mob = add(HUNTER, {0, 0.5, 0}, STILL);

  wait(1);
  EXPECT_EQ(mob.attack, bob->ref());

  framework().invis.insert("bob");
  wait(2);
  EXPECT_EQ(mob.state, MobState::stand);
}

TEST_F(MobTargets, AThinWallHidesAPlayerWhereverItStands) {
  define("hunter", hunter());
  lay_ground();
  Mob& mob = add(HUNTER, {0, 0.5, 0}, STILL);

  // The wall is tried at each node between the two, with either air or a cobweb in front. Looking
  // on past a cobweb must not skip the stone right behind it.
  for (const char* before_it : {"air", "mobs:cobweb"})
    for (int z = -2; z > -8; --z) {
      // Clears the wall of the round before, which would otherwise go on hiding Alice.
      fill({0, 1, -7}, {0, 2, -1}, "air");
      fill({0, 1, z}, {0, 2, z}, "default:stone");
      fill({0, 1, z + 1}, {0, 2, z + 1}, before_it);
      mob.general_attack();
      ASSERT_EQ(mob.state, MobState::stand) << before_it << " and a wall at " << z;
    }
}

TEST_F(MobTargets, PreyIsChosenByTypeAndName) {
  MobDefinition fox = hunter();
  fox.attack_animals = true;
  // A victim must pass by both type and name. The cow is not listed, and the spider is listed but
  // is no animal, so the chicken is chosen although it is farthest away.
  fox.specific_attack = Names{"mobs_animal:chicken", "mobs_monster:spider"};
  define("fox", fox);
  lay_ground();
  add("mobs_animal:cow", {2, 0.5, 0}, STILL);
  add("mobs_monster:spider", {0, 0.5, 3}, STILL);
  const ObjectRef chicken = add("mobs_animal:chicken", {-10, 0.5, 0}, STILL).object().ref();
  const Mob& mob = add("test:fox");

  wait(1);

  EXPECT_EQ(mob.attack, chicken);
}

TEST_F(MobTargets, TheOlderNameForHuntingMonstersStillCounts) {
  MobDefinition guard = hunter();
  guard.type = MobType::npc;
  guard.attacks_monsters = true;
  define("guard", guard);
  lay_ground();
  const ObjectRef zombie = add("mobs_monster:zombie", {0, 0.5, 3}, STILL).object().ref();
  const Mob& mob = add("test:guard");

  wait(1);

  EXPECT_EQ(mob.attack, zombie);
}

TEST_F(MobTargets, APunchRousesTheHerdAndTheHittersGuard) {
  define("guard", {.owner_loyal = true, .owner = "alice"});
  lay_ground();
  const Mob& victim = add("mobs_animal:pig", {0, 0.5, -6});
  const Mob& near = add("mobs_animal:pig", {2, 0.5, -6});
  const Mob& far = add("mobs_animal:pig", {0, 0.5, 4});
  const Mob& pet = add("mobs_animal:pig", {-2, 0.5, -6}, R"(return {owner = "alice"})");
  const Mob& guard = add("test:guard", {0, 0.5, -10});

  // The pet comes first, while the herd is still calm; after the second punch the state of its
  // neighbour would prove nothing.
  alice.punch(pet.object());
  EXPECT_EQ(near.state, MobState::stand);
  alice.punch(victim.object());

  EXPECT_EQ(victim.attack, alice->ref());
  EXPECT_EQ(near.attack, alice->ref());
  // This pig is 10 nodes from the victim, against 2 for the one that joined in.
  EXPECT_EQ(far.state, MobState::stand);
  EXPECT_EQ(pet.state, MobState::stand);
  EXPECT_EQ(guard.attack, victim.object().ref());
}

TEST_F(MobTargets, NoPassiveMobChildOrFlopperStrikesBack) {
  define("calm", {.passive = true});
  define("brave", {});
  lay_ground();
  // The last one is the control: it shares its definition with the child and the flopper, so their
  // saved state alone holds those two back.
  const Mob* herd[] = {
      &add("test:calm", {-3, 0.5, -4}, STILL),
      &add("test:brave", {-1, 0.5, -4}, R"(return {order = "stand", child = true})"),
      &add("test:brave", {1, 0.5, -4}, R"(return {order = "stand", state = "flop"})"),
      &add("test:brave", {3, 0.5, -4}, STILL),
  };

  for (const Mob* mob : herd) alice.punch(mob->object());

  std::vector<MobState> states;
  for (const Mob* mob : herd) states.push_back(mob->state);
  EXPECT_THAT(states, ElementsAre(MobState::stand, MobState::stand, MobState::flop, MobState::attack));
}

TEST_F(MobTargets, APunchedRunnerFleesItsOwnerAndTurnsOnAStranger) {
  define("hare", {.runaway = true, .jump = false, .walk_chance = 0});
  lay_ground();
  const Mob& pet = add("test:hare", {0, 0.5, -4}, R"(return {owner = "alice"})");
  const Mob& wild = add("test:hare", {4, 0.5, -4});
  const Mob& kept = add("test:hare", {-4, 0.5, -4}, R"(return {owner = "alice", order = "stand"})");

  for (const Mob* hare : {&pet, &wild, &kept}) alice.punch(hare->object());

  EXPECT_EQ(pet.state, MobState::runaway);
  const Vec3 heading{-std::sin(pet.target_yaw), 0, std::cos(pet.target_yaw)};
  // Height is left out below, because yaw turns the mob only in the plane. A dot product of 1
  // means that it heads straight away from Alice.
  const Vec3 away = pet.pos() - alice->get_pos();
  EXPECT_NEAR(vector::dot(heading, vector::normalize({away.x, 0, away.z})), 1, 1e-9);
  EXPECT_EQ(wild.state, MobState::attack);
  EXPECT_EQ(kept.state, MobState::stand);
}

TEST_F(MobTargets, AShyMobFleesStrangersButNotItsOwner) {
  define("deer", {.runaway_from = {"player"}, .jump = false, .walk_chance = 0, .owner = "alice"});
  lay_ground();
  const Mob& deer = add("test:deer", {0, 0.5, -5});
  wait(2);
  EXPECT_EQ(deer.state, MobState::stand);

  bob.move({0, 0.5, -7});
  wait(3);
  EXPECT_EQ(deer.state, MobState::runaway);
  EXPECT_TRUE(wait_until([&] { return deer.state == MobState::stand; }, 10));
  EXPECT_GT(deer.pos().z, 0);
}

TEST_F(MobAttacks, MeleeStrikesOnceASecondButNotThroughAWall) {
  // The mob starts 1.9 nodes from Alice, just inside its reach of 2, so the blows begin without a
  // chase.
  set_on_alice(hunter(), {0, 0.5, -6.1});
  int blows = 0;
  core().register_on_player_hpchange(
      [&](Player&, int, HpChangeReason reason) { blows += reason == HpChangeReason::punch; });
  wait(3.2);
  EXPECT_EQ(blows, 3);

  fill({-1, 1, -7}, {1, 2, -7}, "default:stone");
  wait(3);
  EXPECT_EQ(blows, 3);
}

TEST_F(MobAttacks, AMountTakesTheBlowsForItsRider) {
  on_load([](Mobs& mobs) { mobs.core.register_entity("test:raft", {}); });
  set_on_alice(hunter(), {0, 0.5, -7});
  Object& raft = spawn("test:raft", alice->get_pos());
  alice->set_attach(raft, {});

  wait(1.5);

  // One blow of damage 1 fell on the raft and none on the rider.
  EXPECT_EQ(raft.get_hp(), 9);
  EXPECT_EQ(alice->get_hp(), 20);
}

TEST_F(MobAttacks, AFuseBurnsItsFullTimeAndGoesOutWhenTheTargetStepsBack) {
  MobDefinition bomb = hunter(AttackType::explode);
  bomb.reach = 3;
  // Without running, the bomb stays 2.9 nodes from Alice's first place, and whether she is within
  // its reach of 3 depends on her moves alone.
  bomb.run_velocity = 0;
  const Mob& mob = set_on_alice(bomb, {0, 0.5, -5.1});
  wait(2.1);
  EXPECT_TRUE(mob.v_start);

  alice.move({0, 0.5, -9});
  step();
  EXPECT_FALSE(mob.v_start);
  EXPECT_EQ(mob.object().get_texture_mod(), "");

  alice.move({0, 0.5, -8});
  // The fuse starts afresh. Had the earlier 2.1 seconds counted, it would have gone off well
  // within this wait.
  wait(2.95);
  EXPECT_EQ(alice->get_hp(), 20);
  wait(0.25);
  EXPECT_EQ(alice->get_hp(), 15);
  EXPECT_THAT(entities(HUNTER), IsEmpty());
  EXPECT_THAT(sounds, Contains("bang"));
}

TEST_F(MobAttacks, ABlastByWaterOrOnProtectedLandHurtsInFull) {
  MobDefinition bomb = hunter(AttackType::explode);
  bomb.reach = 3;
  bomb.run_velocity = 0;
  bomb.explosion_radius = 2;
  define("hunter", bomb);
  lay_ground();
  // Far enough apart that neither blast reaches the other place.
  constexpr int BY_WATER = -6, ON_PROTECTED_LAND = 6;
  put({BY_WATER + 1, 0, -5}, "default:water_source");
  protect({ON_PROTECTED_LAND - 1, 0, -6}, {ON_PROTECTED_LAND + 1, 2, -4});

  for (const int x : {BY_WATER, ON_PROTECTED_LAND}) {
    const double side = x;
    alice.move({side, 0.5, -8});
    // Alice must be at full health for each round, so that both blasts can be compared by the same
    // remaining 9.
    alice->set_hp(PLAYER_MAX_HP);
    Mob& mob = add(HUNTER, {side, 0.5, -5.1});
    step(6);
    mob.do_attack(alice.player());
    wait(3.5);
    EXPECT_EQ(alice->get_hp(), 9) << x;
  }
}

TEST_F(MobAttacks, AShooterStandsAndHitsItsTargetButNeverItself) {
  MobDefinition archer = hunter(AttackType::shoot);
  archer.shoot_offset = 1;
  const Mob& mob = set_on_alice(archer);

  wait(3.2);

  // A shot that struck its own shooter would add "mob" to the list. In 3.2 seconds two darts have
  // arrived.
  EXPECT_THAT(hits, ElementsAre("player", "player"));
  EXPECT_EQ(mob.pos().z, 0);
  EXPECT_THAT(particles, Contains("spark.png"));
}

TEST_F(MobAttacks, AShotHitsAnotherOfItsShootersKind) {
  set_on_alice(hunter(AttackType::shoot));
  // This one stands between the shooter and Alice. It is passive and told to stand, so it neither
  // strikes back nor walks out of the line.
  add(HUNTER, {0, 0.5, -4}, R"(return {order = "stand", passive = true})");

  wait(2.2);

  EXPECT_THAT(hits, ElementsAre("mob", "mob"));
}

TEST_F(MobAttacks, APointBlankShotStillFlies) {
  const Mob& mob = set_on_alice(hunter(AttackType::shoot));
  // With the target on top of the shooter, hardly any distance is left to aim along, yet the dart
  // must still get its full speed of 10.
  alice.move(mob.pos().raised(1));
  std::optional<double> speed;

  EXPECT_TRUE(wait_until(
      [&] {
        for (const Object* dart : entities("test:dart")) speed = vector::length(dart->get_velocity());
        return speed.has_value();
      },
      3));

  EXPECT_NEAR(speed.value_or(0), 10, 1e-9);
}

TEST_F(MobAttacks, ADogshooterShootsAndChasesByTurns) {
  MobDefinition ranger = hunter(AttackType::dogshoot);
  ranger.dogshoot_switch = DogshootMode::shoot;
  ranger.dogshoot_count_max = 2;
  const Mob& mob = set_on_alice(ranger);

  // Turns last 2 seconds: it shoots until 2, chases until 4 and then shoots again. At 1.9 it has
  // not moved; at 4.4 it has run 4 nodes and stands still once more.
  wait(1.9);
  EXPECT_EQ(mob.pos().z, 0);
  wait(2.5);
  EXPECT_NEAR(mob.pos().z, -4, 0.2);
  EXPECT_EQ(mob.get_velocity(), 0);
  EXPECT_THAT(hits, Not(IsEmpty()));
}

TEST_F(MobAttacks, AnArrowEndsInANodeOrOfOldAgeOrUnlaunched) {
  const auto launch = [&](Vec3 velocity) {
    Object& dart = spawn("test:dart", {0, 3, 0});
    // No mob fires these darts, so the flag has to be set by hand.
    dart.entity<Arrow>()->launched = true;
    dart.set_velocity(velocity);
    alice.punch(dart);
  };
  lay_ground();
  spawn("test:dart", {0, 0, 0});
  launch({0, 0.1, 0});
  launch({0, -10, 0});

  step(150);
  // Two darts meet the ground, but the unlaunched one logs no hit and leaves no item.
  EXPECT_THAT(hits, ElementsAre("default:cobble"));
  EXPECT_THAT(dropped_items(), ElementsAre("test:dart"));
  // One dart is still in the air after 150 steps, and its age ends it on the very next one.
  EXPECT_THAT(entities("test:dart"), SizeIs(1));
  step();
  EXPECT_THAT(entities("test:dart"), IsEmpty());
}

TEST_F(MobAttacks, AnArrowLeavesItsItemWhereItWasTheStepBefore) {
  lay_ground();
  // One is in the ground at its first step; the other falls half a node a step.
  for (const auto& [start, speed] : {std::pair{Vec3{0, 0, 0}, 0.0}, {Vec3{4, 2.1, 0}, -10.0}}) {
    Object& dart = spawn("test:dart", start);
    dart.entity<Arrow>()->launched = true;
    dart.set_velocity({0, speed, 0});
  }

  // Where each item first shows.
  std::vector<Vec3> drops;
  for (int steps = 0; drops.size() < 2 && steps < 10; ++steps) {
    step();
    // An item falls once it is dropped, so only its first position is kept. The x coordinate tells
    // the two items apart.
    for (const Object* item : entities("__builtin:item"))
      if (std::ranges::none_of(drops, [&](Vec3 drop) { return drop.x == item->get_pos().x; }))
        drops.push_back(item->get_pos());
  }

  ASSERT_THAT(drops, SizeIs(2));
  std::ranges::sort(drops, {}, &Vec3::x);
  // This dart has no step before its first, so its item shows one node above its start.
  EXPECT_LT(vector::distance(drops[0], {0, 1, 0}), 0.05) << testing::PrintToString(drops[0]);
  // From 2.1 the dart passes 1.6, 1.1 and 0.6; the next step, to 0.1, is in the ground, so the
  // item belongs at 0.6.
  EXPECT_LT(vector::distance(drops[1], {4, 0.6, 0}), 0.05) << testing::PrintToString(drops[1]);
}

TEST_F(MobAttacks, AFlierRisesToItsTargetAndUsesItsOwnAttack) {
  MobDefinition bat = hunter();
  bat.fly = true;
  bat.custom_attack = [this](Mob&, Vec3) { hits.push_back("bite"); };
  set_on_alice(bat);
  alice.move({0, 6, -8});

  EXPECT_TRUE(wait_until([&] { return !hits.empty(); }, 10));
  // The mob's own attack takes the place of the usual blow, so Alice loses no health.
  EXPECT_EQ(alice->get_hp(), 20);
}

class MobSiege : public MobAttacks {
 public:
  Mob& set_digger_on_alice() {
    MobDefinition digger = hunter();
    digger.pathfinding = Pathfinding::dig_and_build;
    // The short reach keeps the mob from striking Alice through the wall, so a hit proves that it
    // got in.
    digger.reach = 1.5;
    return set_on_alice(digger, {0, 0.5, -4});
  }
  void wall_alice_in() {
    // The solid block is set first and then hollowed out, which leaves walls and a roof one node
    // thick.
    fill({-2, 1, -10}, {2, 3, -6}, "default:cobble");
    fill({-1, 1, -9}, {1, 2, -7}, "air");
  }
};

TEST_F(MobSiege, ADiggerBreaksThroughAWallThatIsNotProtected) {
  set_digger_on_alice();
  wall_alice_in();
  // While every place counts as protected, the wall must hold. Lifting that afterwards shows that
  // nothing else stopped the mob.
  core().protection = [](auto...) { return true; };
  EXPECT_FALSE(alice_is_hit_within(6));

  core().protection = [](auto...) { return false; };
  EXPECT_TRUE(alice_is_hit_within(6));
  EXPECT_EQ(name_at({0, 2, -6}), "air");
  EXPECT_THAT(sounds, Contains("grumble"));
}

TEST_F(MobSiege, WithoutGriefingItOnlyGrumbles) {
  set("mobs_griefing", "false");
  set_digger_on_alice();
  wall_alice_in();

  EXPECT_FALSE(alice_is_hit_within(8));
  EXPECT_EQ(name_at({0, 1, -6}), "default:cobble");
}

TEST_F(MobSiege, ABuilderPilesUpDirtToReachALedge) {
  const Mob& mob = set_digger_on_alice();
  // The pillar's top is at 4.5, and the dirt checked below lies at its foot, where the climb
  // begins.
  fill({-1, 1, -9}, {1, 4, -7}, "default:cobble");
  alice.move({0, 4.5, -8});

  EXPECT_TRUE(alice_is_hit_within(30)) << testing::PrintToString(mob.pos());
  EXPECT_EQ(name_at({0, 1, -6}), "default:dirt");
}

}  // namespace
}  // namespace loam
