/*
 * Plays animal keeping through simulated players, from feeding, milking and shearing to catching,
 * naming and the wolf that becomes a dog. A test puts mobs on the ground that the fixture lays,
 * acts as alice or bob, lets simulated time pass, and then reads the mob's fields, its looks, the
 * item in hand and the chat heard. Feedings, stacks and chat carry over within a test, so the
 * order of its clicks matters. A reference to a mob is good only while its object lives; tests
 * that reload or replace one look it up again by name.
 */
#include "engine/headless/world.h"
#include "tests/games/fauvex/pasture.h"

namespace loam {
namespace {

using mobs::Order;
using ::testing::MatchesRegex;

constexpr std::string_view COW = "mobs_animal:cow", WOLF = "mobs_animal:wolf", DOG = "mobs_animal:dog",
                           SHEEP = "mobs_animal:sheep_white", CHICKEN = "mobs_animal:chicken";

class Ranch : public Pasture {
 public:
  Ranch() { lay_ground(); }

  /// Tame, hers, and staying where it is put.
  Mob& add_pet(std::string_view name, Vec3 feet = {0, 0.5, 0}) {
    return add(name, feet, R"(return {order = "stand", tamed = true, owner = "alice"})");
  }
  // Sends the form's answer directly, whether or not the form is open, so a test can answer twice
  // or too late.
  void rename(std::string name) { alice.client().submit("mobs_nametag", {{"name", std::move(name)}}); }
  /// Tries until the mob is gone, but not for ever.
  int lasso(Mob& mob) {
    alice.wield("mobs:lasso");
    int tries = 0;
    // The object's reference is taken before the first try, because a successful throw removes the
    // mob and nothing may be read from it afterwards. The count includes the try that caught it.
    for (const ObjectRef ref = mob.object().ref(); ref.get() && tries < 20; ++tries) alice.click(*ref.get());
    return tries;
  }
};

TEST_F(Ranch, ACowFollowsWheatUntilItIsPutAway) {
  const Mob& cow = add(COW, {0, 0.5, -3});
  alice.wield("farming:wheat");
  EXPECT_TRUE(wait_until([&] { return distance_to_alice(cow) <= 2.5; }, 40));
  EXPECT_EQ(cow.following, alice->ref());

  alice.wield("");
  wait(1);
  EXPECT_EQ(cow.following, ObjectRef());
}

TEST_F(Ranch, EightFeedingsTameACow) {
  Mob& cow = add(COW, {0, 0.5, 0}, "return {health = 1}");
  click(cow, "");
  click(cow, "farming:wheat 9", 7);
  EXPECT_FALSE(cow.tamed);
  // This is the eighth feeding, from the same stack of nine, which leaves the single wheat
  // expected below.
  alice.click(cow.object());

  EXPECT_THAT(alice.heard(), ElementsAre("Not tamed!", "cow at full health (12)", "cow has been tamed!"));
  EXPECT_EQ(alice.wielded(), "farming:wheat");
  bob.click(cow.object());
  EXPECT_THAT(bob.heard(), Contains("alice is owner!"));
}

TEST_F(Ranch, TwoFedSheepOfAnyColourHaveOneLambThatGrowsUp) {
  click(add_pet(SHEEP), "farming:wheat 8", 8);
  click(add_pet("mobs_animal:sheep_dark_grey", {2, 0.5, 0}), "farming:wheat 8", 8);
  // The cow is fed as well and stands nearer to the white sheep than the grey one does, yet it
  // must not count as a mate.
  click(add_pet(COW, {-1, 0.5, 0}), "farming:wheat 8", 8);
  const auto herd = [&] { return core().objects.get_active_entities(); };

  wait(5.5);
  EXPECT_THAT(herd(), SizeIs(3));
  wait(7);
  ASSERT_THAT(herd(), SizeIs(4));
  Mob& lamb = *herd().back()->object().entity<Mob>();
  EXPECT_TRUE(lamb.child && lamb.tamed);
  EXPECT_EQ(lamb.owner, "alice");
  EXPECT_EQ(looks(lamb).collisionbox, (Box{-0.2, -0.5, -0.2, 0.2, 0.15, 0.2}));

  click(lamb, "farming:wheat 11", 11);
  wait(12);
  EXPECT_TRUE(lamb.child);
  wait(4);
  EXPECT_FALSE(lamb.child);
  EXPECT_EQ(looks(lamb).visual_size, (Vec2{1, 1}));
  wait(2);
  // Grown feet lie 1 below the position, twice the lamb's 0.5, so on ground at 0.5 the sheep
  // settles at 1.5.
  EXPECT_NEAR(lamb.pos().y, 1.5, 0.01);
}

TEST_F(Ranch, ACowGivesMilkOnceUntilItHasEaten) {
  Mob& cow = add_pet(COW);
  // The first click fills one bucket and the second is refused, leaving one empty and one full.
  click(cow, "bucket:bucket_empty 2", 2);
  EXPECT_THAT(alice.stacks(), ElementsAre("bucket:bucket_empty", "mobs:bucket_milk"));
  EXPECT_THAT(alice.heard(), Contains("Cow already milked!"));

  // Six meals after milking are not enough; the seventh, given next, makes her ready again.
  click(cow, "farming:wheat 6", 6);
  EXPECT_TRUE(cow.gotten);
  click(cow, "farming:wheat");
  EXPECT_FALSE(cow.gotten);

  const auto cheese = core().content.get_cooking_result(core().stack("mobs:bucket_milk"));
  EXPECT_EQ(cheese.value().output.name(), "mobs:cheese");
  EXPECT_EQ(cheese.value().replacement.name(), "bucket:bucket_empty");
}

TEST_F(Ranch, NamingTakesOneTagFromTheStackInHandNow) {
  Mob& cow = add_pet(COW);
  click(cow, "mobs:nametag 9");
  EXPECT_EQ(forms.back().text,
            "size[8,4]field[0.5,1;7.5,0;name;Enter name:;]button_exit[2.5,3.5;3,1;mob_rename;Rename]");
  alice.punch(cow.object());
  alice.wield("mobs:nametag 2");

  // The name is 63 bytes long and the accented letter adds two in UTF-8. The letter has to go
  // whole, since cutting between its bytes would leave broken text.
  const std::string long_name = "]" + std::string(62, 'a');
  rename(long_name + "\u00e9");
  // The form has been answered already, so this answer neither renames the cow nor takes the
  // second of the two tags.
  rename("Again");
  wait(3);
  EXPECT_EQ(looks(cow).nametag, long_name);
  EXPECT_EQ(alice.wielded(), "mobs:nametag");

  alice.click(cow.object());
  // An unescaped bracket would end the form's field element early, so the old name must come back
  // with a backslash.
  EXPECT_THAT(forms.back().text, HasSubstr(";\\]aaa"));
  cow.object().remove();
  rename("Ghost");
  EXPECT_EQ(alice.wielded(), "mobs:nametag");
}

TEST_F(Ranch, OnlyAPigIsTriedForCaptureAfterItsLastFeeding) {
  click(add("mobs_animal:pig", {0, 0.5, 0}, "return {health = 1}"), "default:apple");
  click(add(COW, {3, 0.5, 0}, "return {health = 1}"), "farming:wheat");

  EXPECT_THAT(alice.heard(), ElementsAre("Not tamed!"));
}

TEST_F(Ranch, AWildWolfSlipsAnEmptyHandAndACalfGivesNoMilk) {
  click(add(WOLF), "");
  Mob& calf = add(COW, {3, 0.5, 0}, "return {child = true}");
  click(calf, "bucket:bucket_empty");

  EXPECT_THAT(alice.heard(), IsEmpty());
  EXPECT_THAT(entities(WOLF), SizeIs(1));
  EXPECT_FALSE(calf.gotten);
  EXPECT_EQ(alice.wielded(), "bucket:bucket_empty");
}

TEST_F(Ranch, ALassoedCowIsSetDownAsTheSameCow) {
  Mob& cow = add_pet(COW);
  click(cow, "mobs:nametag");
  rename("Daisy");
  click(cow, "bucket:bucket_empty");
  // Copied now, because the catch destroys this cow and the comparison below is with another
  // object.
  const double health = cow.health;
  const Names coat = looks(cow).textures;
  alice->get_inventory().clear("main");

  const int tries = lasso(cow);
  // A miss wears the lasso as much as a catch: three tries, for instance, make 1950.
  EXPECT_EQ(alice->get_wielded_item().wear(), 650 * tries);
  ASSERT_THAT(alice.stacks(), ElementsAre(StartsWith("mobs:lasso"), StartsWith("mobs_animal:cow_set")));
  bob.place(alice.stacks()[1], {3, 1, 3});

  const Mob& same = the(COW);
  EXPECT_EQ(looks(same).nametag, "Daisy");
  EXPECT_EQ(looks(same).textures, coat);
  EXPECT_EQ(same.health, health);
  EXPECT_TRUE(same.gotten);
  EXPECT_EQ(same.owner, "bob");
  EXPECT_EQ(bob.wielded(), "");
}

TEST_F(Ranch, ACatchThatFindsNoRoomIsDroppedOrLeftWhereItIs) {
  Mob& wolf = add(WOLF);
  const InvRef inventory = alice->get_inventory();
  for (int slot = 1; slot < inventory.get_size("main"); ++slot)
    inventory.set_stack("main", slot, core().stack("default:dirt"));
  lasso(wolf);
  EXPECT_EQ(alice.wielded(), "mobs:lasso");

  // With every slot full of dirt, the lasso was neither worn nor successful. A stack of plain wolf
  // items seems to offer room, but the caught wolf is a different item that cannot join it and so
  // has to be dropped.
  inventory.set_stack("main", 1, core().stack(WOLF));
  // Now the drop cannot appear either, and the wolf must stay rather than be lost between world
  // and inventory.
  world().refuse_spawns(true);
  lasso(wolf);
  EXPECT_THAT(entities(WOLF), SizeIs(1));

  world().refuse_spawns(false);
  lasso(wolf);
  EXPECT_THAT(entities(WOLF), IsEmpty());
  EXPECT_THAT(dropped_items(), ElementsAre(StartsWith("mobs_animal:wolf_set")));
}

TEST_F(Ranch, ARuneShieldsAPetWhereTheLandIsProtected) {
  click(add("mobs_animal:kitten", {8, 0.5, 0}), "mobs:protector");
  Mob& cow = add_pet(COW);
  // The first rune is used up and the second refused, so one of the two remains.
  click(cow, "mobs:protector 2", 2);
  EXPECT_THAT(alice.heard(), ElementsAre("Not tamed!", "Already protected!"));
  EXPECT_EQ(alice.wielded(), "mobs:protector");

  protect({-2, 0, -2}, {2, 2, 2}, "alice");
  const double health = cow.health;
  bob.punch(cow.object());
  EXPECT_EQ(cow.health, health);
  EXPECT_THAT(bob.heard(), Contains("Mob has been protected!"));
}

TEST_F(Ranch, AFedWolfBecomesADogThatFollowsObeysAndSurvivesRestarts) {
  alice.move({0, 0.5, -3});
  click(add(WOLF, {0, 0.5, 5}), "mobs:meat_raw 2", 2);
  EXPECT_THAT(entities(WOLF), IsEmpty());
  EXPECT_TRUE(wait_until([&] { return distance_to_alice(the(DOG)) < 3; }, 40));

  click(the(DOG), "");
  wait(1);
  const Vec3 post = the(DOG).pos();
  alice.move({0, 0.5, 4});
  // The second restart shows that an order read from a save is also written back.
  for (int i = 0; i < 2; ++i) restart();
  wait(5);
  EXPECT_LT(vector::distance(the(DOG).pos(), post), 0.1);
  // The step height tells the orders apart: 0.6 while the dog stays, 1.1, enough to climb a whole
  // node, while it follows.
  EXPECT_EQ(looks(the(DOG)).stepheight, 0.6);

  click(the(DOG), "");
  EXPECT_EQ(looks(the(DOG)).stepheight, 1.1);
  EXPECT_TRUE(wait_until([&] { return distance_to_alice(the(DOG)) < 3; }, 40));

  alice.client().hold({.sneak = true});
  click(the(DOG), "");
  EXPECT_EQ(the(DOG).order, Order::free);
  EXPECT_EQ(the(DOG).walk_velocity, 2);
}

TEST_F(Ranch, AChasingWolfFindsItsWayRoundAWall) {
  fill({-2, 1, -6}, {2, 3, -6}, "default:cobble");
  Mob& wolf = add(WOLF, {0, 0.5, -4});

  alice.punch(wolf.object());

  EXPECT_TRUE(wait_until([&] { return alice->get_hp() == 18; }, 15)) << testing::PrintToString(wolf.pos());
}

TEST_F(Ranch, SnowUnderItsPreyDoesNotThrowAWolfOff) {
  fill({-2, 1, -6}, {2, 3, -6}, "default:cobble");
  put({0, 1, -8}, "default:snow");
  // The node at y 1 spans 0.5 to 1.5, so feet at 0.7 are inside the snow's node and the path has
  // to end in a node that is not air.
  alice.move({0, 0.7, -8});

  alice.punch(add(WOLF, {0, 0.5, -4}).object());

  EXPECT_TRUE(wait_until([&] { return alice->get_hp() < PLAYER_MAX_HP; }, 15));
}

TEST_F(Ranch, ADogFindsItsWayRoundAWallToAZombie) {
  // Daylight would burn the zombie, and its loss of health could then not be credited to the dog.
  core().server.set_timeofday(0);
  fill({-2, 1, 6}, {2, 3, 6}, "default:cobble");
  const Mob& zombie = add("mobs_monster:zombie", {0, 0.5, 8}, STILL);
  const double health = zombie.health;

  add(DOG, {0, 0.5, 4}).do_attack(zombie.object());

  EXPECT_TRUE(wait_until([&] { return zombie.health < health; }, 15));
}

TEST_F(Ranch, AShornSheepGrowsItsWoolBackByGrazing) {
  click(add(SHEEP, {8, 0.5, 8}, STILL), "mobs:shears");
  EXPECT_EQ(alice.wielded(), "mobs:shears");

  Mob& sheep = add_pet(SHEEP);
  // Only the first click shears, hence the wear of a single use, 650, below.
  click(sheep, "mobs:shears", 2);
  EXPECT_EQ(alice.wielded(), "mobs:shears 1 650");
  EXPECT_THAT(dropped_items(), ElementsAre(MatchesRegex("wool:white( [23])?")));
  EXPECT_EQ(looks(sheep).mesh, "mobs_sheep_shaved.b3d");

  click(sheep, "farming:wheat 6", 6);
  for (int meal = 0; meal < 2; ++meal) {
    // Six feedings leave the sheep shorn, and so does the first grazing after them; the second
    // restores the wool. Grazing turns the grass to dirt, so new grass is laid for each round.
    EXPECT_TRUE(sheep.gotten);
    put({0, 0, 0}, "default:dirt_with_grass");
    ASSERT_TRUE(wait_until([&] { return name_at({0, 0, 0}) == "default:dirt"; }, 200));
  }
  EXPECT_EQ(looks(sheep).mesh, "mobs_sheep.b3d");
  EXPECT_THAT(looks(sheep).textures, ElementsAre("mobs_sheep_white.png"));
}

TEST_F(Ranch, ADyeSwapsASheepForAnotherOrLeavesItBe) {
  Mob& sheep = add_pet(SHEEP);
  click(sheep, "dye:plaid");
  // The new sheep cannot appear, so the old one and the dye must both be kept.
  world().refuse_spawns(true);
  click(sheep, "dye:red");
  EXPECT_THAT(entities(SHEEP), SizeIs(1));
  EXPECT_EQ(alice.wielded(), "dye:red");

  world().refuse_spawns(false);
  click(sheep, "dye:red");
  EXPECT_THAT(entities(SHEEP), IsEmpty());
  EXPECT_EQ(the("mobs_animal:sheep_red").owner, "alice");
  EXPECT_EQ(alice.wielded(), "");
}

TEST_F(Ranch, AThrownEggHitsInTheThrowersName) {
  const Mob& cow = add(COW, {0, 1.5, -5});
  const double health = cow.health;
  alice.wield("mobs:egg 2");

  alice.use();
  step(5);

  EXPECT_EQ(cow.health, health - 1);
  EXPECT_EQ(cow.attack, alice->ref());
  EXPECT_EQ(alice.wielded(), "mobs:egg");
  EXPECT_THAT(entities("mobs_animal:egg_entity"), IsEmpty());
}

TEST_F(Ranch, AFewEggsThrownAtTheGroundHatch) {
  alice.wield("mobs:egg 60");
  alice.client().face(0, -0.3);
  for (int i = 0; i < 60; ++i) alice.use();
  wait(0.5);

  const std::vector<Object*> chicks = entities(CHICKEN);
  ASSERT_THAT(chicks, Not(IsEmpty()));
  EXPECT_LT(chicks.size(), 15);
  EXPECT_EQ(chicks[0]->entity<Mob>()->owner, "alice");
  EXPECT_EQ(chicks[0]->get_properties().visual_size, (Vec2{0.5, 0.5}));
}

TEST_F(Ranch, HensLayAndChicksDoNot) {
  const auto eggs_from = [&](std::string_view saved) {
    for (int i = 0; i < 600; ++i) spawn(CHICKEN, {0, 0.6, 4}, saved);
    // Two steps carry a timer of 9.95 past the point where a hen may lay, but not one of 9. The
    // crowd is large so that at least one egg can be expected.
    step(2);
    for (Object* chicken : entities(CHICKEN)) chicken->remove();
    return dropped_items();
  };
  // Dropped eggs stay in the world between calls, so the two cases that expect none come first.
  EXPECT_THAT(eggs_from("return {egg_timer = 9.95, child = true}"), IsEmpty());
  EXPECT_THAT(eggs_from("return {egg_timer = 9}"), IsEmpty());
  EXPECT_THAT(eggs_from("return {egg_timer = 9.95}"), Contains(StartsWith("mobs:egg")));
}

TEST_F(Ranch, ABunnyMatchesItsBirthplaceAndStaysEvilUnderItsOldCoat) {
  constexpr std::string_view BUNNY = "mobs_animal:bunny";
  put({0, 0, 0}, "default:snowblock");
  Mob& bunny = add_pet(BUNNY);
  EXPECT_THAT(looks(bunny).textures, ElementsAre("mobs_bunny_white.png"));
  // With the snow gone before the restart, the white coat seen at the end must come from the save
  // and not from the ground.
  put({0, 0, 0}, "default:stone");

  click(bunny, "mobs:lava_orb");
  EXPECT_THAT(looks(bunny).textures, ElementsAre("mobs_bunny_evil.png"));
  set("only_peaceful_mobs", "true");
  restart();
  alice.move({0, 0.5, -3});

  // Peaceful mode does not remove or calm this bunny, although the evil coat itself is not kept.
  EXPECT_TRUE(wait_until([&] { return the(BUNNY).state == MobState::attack; }, 5));
  EXPECT_THAT(looks(the(BUNNY)).textures, ElementsAre("mobs_bunny_white.png"));
}

}  // namespace
}  // namespace loam
