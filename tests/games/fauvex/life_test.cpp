/*
 * Drives creatures through saving, damage, spawning and looks in a headless world and checks what
 * is left of them. The four suite names are aliases of one scene class, so they share its helpers
 * and differ in how the results are grouped. Definitions and load hooks are queued first, because
 * they take effect when the world starts; a test then adds mobs, lets steps or seconds pass, and
 * reads the mob or the scene's record of sounds, particles, drops and log lines. After an
 * unloading or a restart the mob is looked up again by name, not through the earlier reference.
 */
#include "engine/headless/known_settings.h"
#include "engine/headless/world.h"
#include "tests/games/fauvex/pasture.h"

namespace loam {
namespace {

using namespace mobs;
using MobSaving = Pasture;
using MobHealth = Pasture;
using MobSpawning = Pasture;
using MobLooks = Pasture;

constexpr std::string_view COW = "mobs_animal:cow";

/// It stands where it is put, with 10 health.
MobDefinition dummy() { return {.passive = true, .jump = false, .walk_chance = 0, .hp_min = 10, .hp_max = 10}; }

// The same four mobs go through two unloadings. The plain cow returns from the first and is gone
// after the second, which is the restart. The tamed pig, the bear and the kitten with a saved
// lifetimer of 20000 outlast both.
TEST_F(MobSaving, AWildMobOutlastsOneUnloadingAndATameOneAny) {
  lay_ground();
  add(COW, {0, 0.5, 0}, STILL);
  add("mobs_animal:pig", {4, 0.5, 0}, R"(return {order = "stand", tamed = true})");
  add("mobs_animal:bear", {8, 0.5, 0}, STILL);
  add("mobs_animal:kitten", {-4, 0.5, 0}, R"(return {order = "stand", lifetimer = 20000})");
  // Taken before the unloading, because the cow that returns is compared with its own earlier
  // health and coat, not with fixed values.
  const double health = the(COW).health;
  const Names coat = looks(the(COW)).textures;

  unload_and_return();
  step();
  EXPECT_EQ(the(COW).health, health);
  EXPECT_EQ(looks(the(COW)).textures, coat);

  restart();
  step();
  EXPECT_THAT(entities(COW), IsEmpty());
  for (const char* kept : {"pig", "bear", "kitten"}) EXPECT_THAT(entities(concat("mobs_animal:", kept)), SizeIs(1));
}

// A checkpoint saves mobs that stay active, so it must not count as one of the unloadings that
// cost a wild mob its place: after three of them and a crash the pig is still there. The crash
// does bring the mobs back from saved data, and an attack is not resumed from it, so the cow
// stands.
TEST_F(MobSaving, CheckpointsNeitherRemoveAMobNorEndItsAttack) {
  lay_ground();
  add("mobs_animal:pig", {8, 0.5, 8}, STILL);
  Mob& cow = add(COW, {0, 0.5, -4});
  alice.punch(cow.object());

  for (int i = 0; i < 3; ++i) world().checkpoint();
  step();
  EXPECT_EQ(the(COW).state, MobState::attack);

  crash();
  step();
  EXPECT_EQ(the(COW).state, MobState::stand);
  EXPECT_THAT(entities("mobs_animal:pig"), SizeIs(1));
}

// A step is 0.05 s, so two steps take egg_timer from 4 to 4.1. The unknown key `pedigree` is
// carried through unchanged, and walk_velocity is written because the mob's own value was set.
// Keys that still have the definition's value must be absent from the snapshot.
TEST_F(MobSaving, KeepsWhatItDoesNotKnowAndOnlyWhatPlayHasChanged) {
  Mob& hen = add("mobs_animal:chicken", {}, R"(return {egg_timer = 4, pedigree = {"a"}, walk_velocity = 3})");
  step(2);

  const Record saved = *deserialize(hen.snapshot());
  EXPECT_NEAR(*saved["egg_timer"].number(), 4.1, 1e-9);
  EXPECT_EQ(saved["pedigree"], Record::list(Names{"a"}));
  EXPECT_EQ(saved["walk_velocity"], Record(3));
  for (const char* key : {"type", "passive", "stepheight"}) EXPECT_TRUE(saved[key].is_nil()) << key;
}

// Eleven texts are tried: six written by hand, and five made from a real cow's snapshot in which
// all fourteen listed keys hold the same unsuitable value. Whatever the text, the mob must have
// health above 0 and one texture, and must get through a click and 1.1 s of steps.
TEST_F(MobSaving, AnyDataGivesAWorkingMob) {
  lay_ground();
  const Record sound = *deserialize(add(COW, {8, 0.5, 8}).snapshot());
  const Names keys{"timer", "pause_timer", "hornytimer",   "food",      "walk_velocity", "stepheight", "rotate",
                   "state", "type",        "base_texture", "base_size", "owner",         "nametag2",   "htimer"};
  Names texts{"", "return", "return 7", "return {{}}", "os.exit()", "return {health = 1e308}"};
  for (const Record& value : {Record(1e308), Record(-1e308), Record("?"), Record(true), Record(Vec3{1e308, -1, 0})}) {
    Record odd = sound;
    for (const std::string& key : keys) odd.set(key, value);
    texts.push_back(serialize(odd));
  }

  for (const std::string& text : texts) {
    Mob& cow = add(COW, {0, 0.5, 0}, text);
    // The mob may be gone after the wait, which would leave `cow` dangling. The ref can be asked
    // whether the object still exists, and a mob that does is removed so that the next one starts
    // alone.
    const ObjectRef ref = cow.object().ref();
    EXPECT_GT(cow.health, 0) << text;
    EXPECT_THAT(looks(cow).textures, SizeIs(1)) << text;
    click(cow, "default:grass");
    wait(1.1);
    if (ref.get()) ref.get()->remove();
  }
}

// Both mobs start with one second of life. The pig stands about 14 nodes from the middle of the
// ground and is gone within two seconds, while the cow in the middle has its timer put back to 20.
TEST_F(MobSaving, TheLifeTimerSparesAMobThatIsWatched) {
  set("remove_far_mobs", "false");
  lay_ground();
  constexpr std::string_view OLD = R"(return {order = "stand", lifetimer = 1})";
  add(COW, {0, 0.5, 0}, OLD);
  add("mobs_animal:pig", {10, 0.5, 10}, OLD);

  wait(2);

  EXPECT_THAT(entities("mobs_animal:pig"), IsEmpty());
  // The tolerance of 1 allows for what has run off the timer since it was last put back.
  EXPECT_NEAR(the(COW).lifetimer, 20, 1);
}

// Its life counts down a quarter second at every sixth step, so 1800 s of life last 2160 s of play.
TEST_F(MobSaving, KeptWhenUnloadedAWildMobGoesAfterItsLifeOf1800SecondsAcrossARestart) {
  set("remove_far_mobs", "false");
  lay_ground();
  // At this distance Alice does not renew the cow's life, or it would outlast the test.
  add(COW, {0, 0.5, 10}, STILL);

  // The first two waits make 1790 s of play, which use up about 1492 of the 1800 s, so the cow is
  // still there. The last wait brings the total to 2190 s, past 2160. Had the restart given it a
  // full life again, 1290 s would not be enough to end it.
  wait(900);
  restart();
  wait(890);
  EXPECT_THAT(entities(COW), SizeIs(1));
  wait(400);
  EXPECT_THAT(entities(COW), IsEmpty());
}

// Two names in a flat list are two layers worn together, not two coats to choose from. The child's
// textures are given as a list of sets, and they replace the adult's.
TEST_F(MobLooks, AFlatListOfTexturesIsOneSetAndAChildWearsItsOwn) {
  MobDefinition painted = dummy();
  painted.textures = {"mobs_body.png", "mobs_eyes.png"};
  painted.child_texture = {{"mobs_calf.png", "mobs_eyes.png"}};
  define("painted", painted);

  EXPECT_THAT(looks(add("test:painted")).textures, ElementsAre("mobs_body.png", "mobs_eyes.png"));
  EXPECT_THAT(looks(add("test:painted", {4, 0.5, 0}, "return {child = true}")).textures,
              ElementsAre("mobs_calf.png", "mobs_eyes.png"));
}

// The sword deals 6 at a full wind-up of 1.4 s, and a longer one adds nothing: 0.7 s gives 3, 2 s
// gives 6. Armor is a percentage, so 50 halves the 6 to 3. An immunity that names the wielded item
// beats "all" wherever it stands in the list, and its number replaces the damage: 8 leaves 2 of
// 10. A negative number heals, even past hp_max: 10 becomes 13.
TEST_F(MobHealth, APunchCountsByWindUpArmorAndImmunity) {
  const struct {
    double armor;
    std::vector<Immunity> immune_to;
    double wind_up, health_left;
  } CASES[] = {
      {100, {}, 0.7, 7},
      {100, {}, 2, 4},
      {50, {}, 2, 7},
      {100, {}, 0, 10},
      {100, {{"all"}}, 2, 10},
      {100, {{"all"}, {"default:sword_steel", 8}}, 2, 2},
      {100, {{"default:sword_steel", 8}, {"all"}}, 2, 2},
      {100, {{"all", -3}}, 2, 13},
  };
  // Definitions are registered when the world starts, so all of them are queued in a loop of their
  // own before the first mob is added. The index in CASES makes the names m0 to m7.
  for (const auto& test : CASES) {
    MobDefinition definition = dummy();
    definition.armor = test.armor;
    definition.immune_to = test.immune_to;
    define(concat("m", &test - CASES), definition);
  }
  const ToolCapabilities sword{.damage_groups = {{"fleshy", 6}}};

  for (const auto& test : CASES) {
    SCOPED_TRACE(&test - CASES);
    Mob& mob = add(concat("test:m", &test - CASES));
    // The immunities go by the name of the item in hand, while the damage comes from the
    // capabilities passed to punch, so both are needed. A newly wielded sword also lets the wear
    // be checked from zero.
    alice.wield("default:sword_steel");
    mob.object().punch({&alice.player(), test.wind_up, &sword, Vec3{1, 0, 0}});

    const bool healed = test.health_left > 10;
    EXPECT_EQ(mob.health, test.health_left);
    // Wear does not depend on the damage done: a punch with no wind-up, or one met by full
    // immunity, still costs 168. One that heals costs nothing.
    EXPECT_EQ(alice->get_wielded_item().wear(), healed ? 0 : 168);
    // Knock-back needs a full wind-up and a punch that does not heal. Its x part equals the
    // damage, so at armor 50 it is {3, 2, 0}, and a fully immune mob still hops with {0, 2, 0}.
    const Vec3 knock_back = test.wind_up < 1.4 || healed ? Vec3() : Vec3{10 - test.health_left, 2, 0};
    EXPECT_EQ(mob.object().get_velocity(), knock_back);
  }
}

TEST_F(MobHealth, APunchShowsTheHealthForTwoTicks) {
  MobDefinition named = dummy();
  named.nametag = "Rex";
  define("rex", named);
  lay_ground();
  Mob& rex = add("test:rex");

  strike(rex.object(), alice.player(), 3);
  step(3);
  EXPECT_EQ(looks(rex).nametag, "Health: 7 / 10");
  EXPECT_EQ(looks(rex).nametag_color, "#FFFF00");
  EXPECT_EQ(rex.object().get_texture_mod(), "^[colorize:#ff000085");
  EXPECT_THAT(particles, IsEmpty());

  wait(2.5);
  EXPECT_EQ(looks(rex).nametag, "Rex");
  EXPECT_EQ(rex.object().get_texture_mod(), "");
}

// The bands end at 7.5, 5 and 2.5 of 10 health. Exactly 5 belongs to the lower band, so 6 is still
// yellow and 5 is orange.
TEST_F(MobHealth, TheTagColourFallsByQuartersOfItsHealth) {
  define("dummy", dummy());
  Mob& mob = add("test:dummy");
  const struct {
    double blow, health_left;
    std::string_view colour;
  } BLOWS[] = {{2, 8, "#00FF00"}, {1, 7, "#FFFF00"}, {1, 6, "#FFFF00"},
               {1, 5, "#FF6600"}, {2, 3, "#FF6600"}, {1, 2, "#FF0000"}};

  for (const auto& [blow, health_left, colour] : BLOWS) {
    strike(mob.object(), alice.player(), blow);
    EXPECT_EQ(looks(mob).nametag, concat("Health: ", health_left, " / 10"));
    EXPECT_EQ(looks(mob).nametag_color, colour) << health_left;
  }
}

// do_punch returning false cancels the punch altogether: no health is lost and the mob, though not
// passive, does not turn on Alice. on_blast takes over the blast, so the mob's health stays at 7
// while the hook's result reaches the caller. The hooks capture by reference, which lets the test
// change `shrugs` after the golem exists.
TEST_F(MobHealth, ItsOwnHooksCanCancelAPunchAndTakeABlast) {
  bool shrugs = true;
  double blasted = 0;
  MobDefinition golem = dummy();
  golem.passive = false;
  golem.do_punch = [&](Mob&, const Punch&) { return !shrugs; };
  golem.on_blast = [&](Mob&, double damage) {
    blasted += damage;
    return BlastResult{.do_damage = true};
  };
  define("golem", golem);
  Mob& mob = add("test:golem");

  strike(mob.object(), alice.player(), 3);
  EXPECT_EQ(mob.health, 10);
  EXPECT_EQ(mob.state, MobState::stand);

  shrugs = false;
  strike(mob.object(), alice.player(), 3);
  EXPECT_EQ(mob.health, 7);
  EXPECT_EQ(mob.attack, alice->ref());

  EXPECT_TRUE(mob.on_blast(4).do_damage);
  EXPECT_EQ(blasted, 4);
  EXPECT_EQ(mob.health, 7);
}

// A difficulty of 1.25 makes 12.5 of the 10 health, which becomes 12. With the other two settings
// at "true" a punch gives blood particles and leaves the tag empty; where neither is set, as in
// the test of the two ticks, it shows the health and no blood.
TEST_F(MobHealth, SettingsScaleItAndChooseWhatAPunchShows) {
  set("mob_difficulty", "1.25");
  set("mobs_disable_blood", "true");
  set("mob_show_health", "true");
  define("dummy", dummy());
  Mob& mob = add("test:dummy");
  EXPECT_EQ(mob.health, 12);

  strike(mob.object(), alice.player(), 1);

  EXPECT_THAT(particles, ElementsAre("mobs_blood.png"));
  EXPECT_EQ(looks(mob).nametag, "");
}

// 5 health times 0.1 is 0.5, which must not become 0, or the mob would have no life to start with.
// The maximum is raised to 1 as well.
TEST_F(MobHealth, ALowDifficultyStillLeavesAMobSomeHealth) {
  set("mob_difficulty", "0.1");
  MobDefinition frail = dummy();
  frail.hp_min = frail.hp_max = 5;
  define("frail", frail);

  const Mob& mob = add("test:frail");

  EXPECT_EQ(mob.health, 1);
  EXPECT_EQ(looks(mob).hp_max, 1);
}

TEST_F(MobHealth, DropsDependOnHowItDied) {
  MobDefinition prey = dummy();
  prey.hp_max = prey.hp_min = 1;
  prey.lava_damage = 5;
  // The numbers after the name are the chance, the minimum and the maximum. Meat comes as exactly
  // 2; bone, with a minimum of 0, is left out when the ember kills and given when a player does;
  // the unknown item and the stick with a maximum of 0 give nothing.
  prey.drops = {
      {"mobs:meat_raw", 1, 2, 2}, {"default:bone", 1, 0, 1000}, {"no:such", 1, 1}, {"default:stick", 1, {}, 0}};
  // The hook asks for the drops itself, and the lists expected below still hold one set for each
  // adult.
  prey.on_die = [](Mob& mob, Vec3) { mob.item_drop(); };
  define("prey", prey);
  on_load([](Mobs& mobs) { mobs.core.register_node("test:ember", {.walkable = false, .groups = {{"igniter", 1}}}); });
  lay_ground();

  // The ember is not walkable, so the mob stands inside it and burns, and its raw meat drops as
  // cooked meat.
  put({0, 1, 0}, "test:ember");
  add("test:prey");
  wait(1.1);
  EXPECT_THAT(dropped_items(), ElementsAre("mobs:meat 2"));

  // The child leaves nothing. What the second list adds to the first comes from the adult alone,
  // and the number of bones is random, so just the name is matched.
  strike(add("test:prey", {6, 0.5, 0}, "return {child = true}").object(), alice.player(), 1);
  strike(add("test:prey", {6, 0.5, 0}).object(), alice.player(), 1);
  EXPECT_THAT(dropped_items(), ElementsAre(StartsWith("default:bone"), "mobs:meat 2", "mobs:meat_raw 2"));
}

// Light kills the mob at once, since light_damage equals its health, and the body stays for its
// die clip. Meanwhile neither a player to run from nor a punch may take it out of that state or
// make it groan again. A body's snapshot gives no new mob, so a restart during the clip does not
// revive it.
TEST_F(MobHealth, ItDiesOnceAndStaysDeadThroughASave) {
  MobDefinition mortal = dummy();
  mortal.animation.clips = {{"die", 0, 45}};
  mortal.sounds.death = "groan";
  mortal.light_damage = 10;
  mortal.runaway_from = {"player"};
  mortal.view_range = 10;
  define("mortal", mortal);
  lay_ground();

  add("test:mortal");
  wait(3.5);
  Mob& body = the("test:mortal");
  EXPECT_EQ(body.state, MobState::die);
  EXPECT_EQ(core().objects.add_entity({}, "test:mortal", body.snapshot()), nullptr);
  alice.punch(body.object());
  wait(1);
  EXPECT_THAT(entities("test:mortal"), IsEmpty());
  EXPECT_THAT(sounds, ElementsAre("groan"));

  add("test:mortal");
  wait(1.5);
  restart();
  step();
  EXPECT_THAT(entities("test:mortal"), IsEmpty());
}

// The ground's surface is at 0.5, so feet at 8.7 fall 8.2 nodes. The first 5 are free and the rest
// is rounded down: 3.2 costs 3. A fall of exactly 5 costs nothing, and neither does the long one
// with the cat's fall_damage of 5.
TEST_F(MobHealth, OnlyLongFallsOntoDryGroundHurt) {
  MobDefinition cat = dummy();
  cat.fall_damage = 5;
  define("cat", cat);
  define("dummy", dummy());
  lay_ground();
  const Mob& high = add("test:dummy", {0, 8.7, 0});
  const Mob& low = add("test:dummy", {2, 5.5, 0});
  const Mob& lucky = add("test:cat", {4, 8.7, 0});

  wait(2);

  EXPECT_EQ(high.health, 7);
  EXPECT_EQ(low.health, 10);
  EXPECT_EQ(lucky.health, 10);
}

// The floor of the pool is at -3.5, so the fall from 4.7 is again 8.2 nodes, worth 3 health. Water
// holds the damage off, but the height is not forgotten while the mob lies in it: once the water
// is gone and it rests on the dry floor, the 3 are taken without another fall.
TEST_F(MobHealth, WaterBreaksAFallOnlyUntilTheMobRestsOnDryGround) {
  MobDefinition stone = dummy();
  stone.floats = false;
  define("stone", stone);
  lay_ground();
  // Deep enough for the mob to know that it is in water before it lands.
  fill({-1, -4, -1}, {1, -1, 1}, "default:glass");
  fill({0, -3, 0}, {0, 0, 0}, "default:water_source");
  const Mob& mob = add("test:stone", {0, 4.7, 0});

  wait(2);
  EXPECT_EQ(mob.health, 10);

  fill({0, -3, 0}, {0, 0, 0}, "air");
  wait(1);
  EXPECT_EQ(mob.health, 7);
}

// The feet go from 32.5 to the stone's surface at 24.5, a fall of 8 that costs 3. Positions with a
// fraction of .51 can make the difference come out just under 8, and rounding that down would cost
// 2.
TEST_F(MobHealth, RoundingTakesNothingOffAFallOfWholeNodes) {
  MobDefinition pony = dummy();
  pony.collisionbox.min.y = -0.01;
  define("pony", pony);
  alice.move({0, 24, -8});
  put({0, 24, 0}, "default:stone");
  const Mob& mob = *spawn("test:pony", {0, 32.51, 0}).entity<Mob>();

  wait(2);

  EXPECT_EQ(mob.health, 7);
}

// The hook does nothing but count, so the losses come from the framework's own explosion, used
// once the origin is protected. They fit 16 divided by the distance, at least 1, and rounded down:
// 16, 8 and 5. The ox at 5 nodes is out of reach and loses 1 to the direct on_blast.
TEST_F(MobHealth, ABlastWeakensWithDistanceAndSetsNoMobAgainstItself) {
  define("ox", {.attack_type = AttackType::dogfight, .hp_min = 50, .hp_max = 50, .owner = "bob"});
  std::vector<Mob*> herd;
  for (const double x : {0.5, 2.0, 3.0, 5.0}) herd.push_back(spawn("test:ox", {x, 0, 0}).entity<Mob>());
  int tnt_blasts = 0;
  framework().tnt_boom = [&](Vec3, const Explosion&) { ++tnt_blasts; };

  framework().explosion({}, 2);
  EXPECT_EQ(tnt_blasts, 1);
  protect({}, {});
  framework().explosion({}, 2);
  herd[3]->on_blast(1);

  std::vector<double> losses;
  for (const Mob* ox : herd) losses.push_back(50 - ox->health);
  EXPECT_THAT(losses, ElementsAre(16, 8, 5, 1));
  EXPECT_EQ(herd[0]->state, MobState::stand);
  EXPECT_THAT(sounds, Contains("tnt_explode"));
}

TEST_F(MobSpawning, EveryConditionOfARuleMustHold) {
  set("mobs_spawn", "true");
  set("mobs_spawn_protected", "false");
  define("dummy", dummy());
  int spawned = 0;
  on_load([&](Mobs& mobs) {
    mobs.spawn({.name = "test:dummy",
                .nodes = {"default:goldblock"},
                .min_light = 14,
                .interval = 1,
                .chance = 1,
                .active_object_count = 2,
                .max_height = 1,
                .day_toggle = true,
                .on_spawn = [&](Mob&, Vec3 pos) { spawned += pos.y == 1.5; }});
  });
  constexpr NodePos SPOT{0, 0, 8};
  put(SPOT, "default:goldblock");
  // A mob from this block would stand a node higher, above max_height. It would not raise
  // `spawned`, which counts those at 1.5, but it would show in the final count of entities.
  put({8, 1, 8}, "default:goldblock");
  // Breaks one condition, gives the rule two seconds at interval 1 and chance 1, and then restores
  // the condition, so that each check tests one condition alone and the last wait finds all of
  // them met.
  const auto expect_none_while = [&](const char* why, auto begin, auto end) {
    begin();
    wait(2);
    EXPECT_EQ(spawned, 0) << why;
    end();
  };
  const auto putting = [&](NodePos pos, const char* node) { return [=, this] { put(pos, node); }; };
  const auto clock_at = [&](double time) { return [=, this] { core().server.set_timeofday(time); }; };
  const auto alice_at = [&](Vec3 pos) { return [=, this] { alice.move(pos); }; };
  const auto vetoing = [&](bool veto) {
    return [=, this] { framework().spawn_abm_check = [=](auto...) { return veto; }; };
  };
  const auto guarding = [&](bool guard) { return [=, this] { core().protection = [=](auto...) { return guard; }; }; };

  expect_none_while("no head room", putting(SPOT.above(2), "default:glass"), putting(SPOT.above(2), "air"));
  expect_none_while("night", clock_at(0.8125), clock_at(0.5));
  // Measured along z from the block at 8, Alice is 9.9 nodes away and then 10.1, on either side of
  // a limit of 10.
  expect_none_while("player near", alice_at({0, 1, -1.9}), alice_at({0, 1, -2.1}));
  expect_none_while("veto", vetoing(true), vetoing(false));
  expect_none_while("protected", guarding(true), guarding(false));

  wait(4);
  // Four seconds would be enough for more, but active_object_count stops the rule at 2.
  EXPECT_EQ(spawned, 2);
  EXPECT_THAT(entities("test:dummy"), SizeIs(2));
}

// A setting holds the chance and the total. The multiplier is applied afterwards, so 500 is logged
// and 1000 registered. A field that is not a number keeps the rule's own value, as with the wolf's
// chance of 15000, and a chance of 0 removes the rule, which leaves 15 of 16.
TEST_F(MobSpawning, SettingsChangeOrRemoveRules) {
  set("mobs_spawn", "true");
  set("mob_chance_multiplier", "2");
  set(COW, "500,3");
  set("mobs_animal:pig", "0");
  set("mobs_animal:wolf", "often,2");
  // Set, though neither field is a number: the rule keeps its own, and says so. Empty is unset.
  set("mobs_animal:kitten", "abc");
  set("mobs_animal:bunny", "");

  StringMap<double> chances;
  for (const auto& abm : core().registered_abms())
    if (abm->label.ends_with(" spawning")) chances[abm->label] = abm->chance;

  EXPECT_THAT(chances, SizeIs(15));
  EXPECT_EQ(chances["mobs_animal:cow spawning"], 1000);
  EXPECT_THAT(log, Contains("action: [mobs] Chance setting for mobs_animal:cow changed to 500 (total: 3)"));
  EXPECT_THAT(log, Contains("action: [mobs] Chance setting for mobs_animal:wolf changed to 15000 (total: 2)"));
  EXPECT_THAT(log, Contains("warning: [mobs] mobs_animal:pig has spawning disabled"));
  EXPECT_THAT(log, Contains("action: [mobs] Chance setting for mobs_animal:kitten changed to 10000 (total: 1)"));
  EXPECT_THAT(log, Not(Contains(HasSubstr("mobs_animal:bunny"))));
}

TEST_F(MobSpawning, EachRuleOfTheGameHasATypedSettingOfItsMobsName) {
  set("mobs_spawn", "true");
  StringSet rules, typed;
  // The 9 characters cut off are those of " spawning", which leaves the mob's name. The fixed
  // count below matters, because two empty sets would also be equal.
  for (const auto& abm : core().registered_abms())
    if (abm->label.ends_with(" spawning")) rules.insert(abm->label.substr(0, abm->label.size() - 9));
  for (const headless::KnownSetting& setting : headless::known_settings())
    if (setting.type == headless::SettingType::chance_and_count) typed.emplace(setting.key);
  EXPECT_THAT(rules, SizeIs(16));
  EXPECT_EQ(rules, typed);
}

TEST_F(MobSpawning, TheOlderFormTakesTheMaximumLightFirst) {
  set("mobs_spawn", "true");
  define("dummy", dummy());
  // Light runs from 14 to 15 here. Read in the other order, the range would be empty and nothing
  // would spawn.
  on_load([](Mobs& mobs) { mobs.register_spawn("test:dummy", {"default:goldblock"}, 15, 14, 1, 1, 31000); });
  put({0, 0, 8}, "default:goldblock");

  wait(31);

  EXPECT_THAT(entities("test:dummy"), SizeIs(1));
}

TEST_F(MobSpawning, EggsGiveTameAnimalsUnlessThePlacerSneaks) {
  lay_ground();
  alice.place("mobs_animal:cow 2", {0, 1, 0});
  EXPECT_EQ(the(COW).pos(), (Vec3{0, 2, 0}));
  EXPECT_EQ(the(COW).owner, "alice");
  EXPECT_EQ(alice.wielded(), COW);

  alice.place("mobs_monster:zombie", {2, 1, 0});
  EXPECT_FALSE(the("mobs_monster:zombie").tamed);

  alice.client().hold({.sneak = true});
  alice.place("mobs:pig", {4, 1, 0});
  EXPECT_FALSE(the("mobs_animal:pig").tamed);

  // Two failures must leave the egg in the hand: a protected place, and a spawn that the world
  // refuses on open ground.
  protect({6, 1, 0}, {6, 1, 0});
  alice.place("mobs_animal:wolf", {6, 1, 0});
  world().refuse_spawns(true);
  alice.click({8, 0, 0});
  EXPECT_THAT(entities("mobs_animal:wolf"), IsEmpty());
  EXPECT_EQ(alice.wielded(), "mobs_animal:wolf");
}

// The old sheep is replaced without its saved data, so the new one is not a child. The other old
// name leaves nothing behind, hence one active entity in all.
TEST_F(MobSpawning, AMobOfAnOldNameBecomesAFreshOneOfTheNew) {
  core().objects.add_entity({}, "mobs:sheep", "return {child = true}");
  core().objects.add_entity({}, "mobs:rotten_flesh");

  EXPECT_FALSE(the("mobs_animal:sheep_white").child);
  EXPECT_THAT(core().objects.get_active_entities(), SizeIs(1));
}

}  // namespace
}  // namespace loam
