/*
 * Plays out what a player does with nodes, chat, forms and items, and who may do it. Client calls
 * such as dig(), say() and drop() give back a refusal text, or nothing when the action went
 * through, so EXPECT_TRUE on a dig means that it was refused. The tests then read the map, the
 * hand or the open form to see the effect.
 */
#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

using PlayerActions = EngineScene;
constexpr NodePos HERE{0, 0, 0};

TEST_F(PlayerActions, DiggingTakesTheRightToolAndIsLaidToThePlayer) {
  set("enable_rollback_recording", "true");
  put(HERE, "test:stone");
  EXPECT_TRUE(alice.dig(HERE));
  EXPECT_TRUE(alice.dig({900, 0, 0}));

  alice.wield("test:pick");
  EXPECT_FALSE(alice.dig(HERE));
  EXPECT_EQ(name_at(HERE), "air");
  EXPECT_EQ(core().server.rollback_get_node_actions(HERE, 0, 100, 1)->at(0).actor, "player:alice");
}

TEST_F(PlayerActions, ANodeThatIsNotRegisteredCanBeDugWithAnItemThatIsNot) {
  put(HERE, "gone:block");
  alice.wield("gone:thing");
  EXPECT_FALSE(alice.dig(HERE));
  EXPECT_EQ(name_at(HERE), "air");
}

TEST_F(PlayerActions, NeedInteractAndShout) {
  bob.join();
  // Unlike client().say(), this call hands back the chat line as the others hear it.
  EXPECT_EQ(alice.say("hello"), "<alice> hello");
  EXPECT_THAT(bob.heard(), Contains("<alice> hello"));

  // Node and tool are made ready before the privileges go, so the missing privilege is the only
  // reason left for the dig to fail.
  put(HERE, "test:stone");
  alice.wield("test:pick");
  core().accounts.set_player_privs("alice", {});
  // Reading empties the list, so this drops whatever came in before the refused message.
  bob.heard();
  EXPECT_THAT(alice.client().say("hello").value_or(""), HasSubstr("shout"));
  EXPECT_THAT(bob.heard(), IsEmpty());
  EXPECT_THAT(alice.dig(HERE).value_or(""), HasSubstr("interact"));
  EXPECT_THAT(alice.client().drop({}).value_or(""), HasSubstr("interact"));
}

TEST_F(PlayerActions, ANodeShowsItsFormUnlessThePlayerSneaksAndGetsTheAnswer) {
  Fields received;
  register_more = [&](Core& core) {
    core.register_node("test:sign",
                       {.on_receive_fields = [&](NodePos, const Fields& sent, Player&) { received = sent; }});
  };
  put({1, -2, 3}, "test:sign");
  meta_at({1, -2, 3}).set_string("formspec", "field[text;;]");
  alice.wield("test:stone 2");
  alice.click({1, -2, 3});
  ASSERT_THAT(forms, SizeIs(1));
  alice.client().submit(forms[0].name, {{"text", "hi"}});
  EXPECT_EQ(received, (Fields{{"text", "hi"}}));

  alice.client().hold({.sneak = true});
  alice.click({1, -2, 3});
  EXPECT_EQ(name_at({1, -1, 3}), "test:stone");
  // Of two stones one is left: the first click opened the form and placed nothing, and only the
  // sneaking click built.
  EXPECT_EQ(alice.wielded(), "test:stone");
}

TEST_F(PlayerActions, AFormStaysOpenUntilItsOwnQuitAnotherFormOrARespawn) {
  const auto open_form = [&] { return alice.client().open_form().value_or(headless::ShownForm{"none"}).name; };
  put({1, -2, 3}, "test:stone");
  meta_at({1, -2, 3}).set_string("formspec", "field[text;;]");
  EXPECT_EQ(open_form(), "none");
  alice.click({1, -2, 3});
  // Sending fields without quit leaves the form open, and so does a quit sent under another form's
  // name.
  alice.client().submit("1,-2,3", {{"text", "hi"}});
  alice.client().submit("", {{"quit", "true"}});
  EXPECT_EQ(open_form(), "1,-2,3");
  // The name of a node's form is read as a position, and 1.2 still means the node at 1.
  alice.client().submit("1.2,-2,3", {{"quit", "true"}});
  EXPECT_EQ(open_form(), "none");

  core().players.show_formspec("alice", "main", "size[1,1]");
  EXPECT_EQ(alice.client().open_form()->formspec, "size[1,1]");
  alice.click({1, -2, 3});
  EXPECT_EQ(open_form(), "1,-2,3");
  alice->set_hp(0, HpChangeReason::set_hp);
  // Death shows a form of its own, which takes the place of the node's form.
  EXPECT_EQ(open_form(), forms.back().name);
  alice.client().respawn();
  EXPECT_EQ(open_form(), "none");
}

TEST_F(PlayerActions, WhatIsNotDroppedStaysInTheHand) {
  alice.wield("test:apple 5");
  world().refuse_spawns(true);
  alice.client().drop(2);
  // The stack shrinks only once the dropped item exists in the world, so a refused spawn costs
  // nothing.
  EXPECT_EQ(alice.wielded(), "test:apple 5");

  world().refuse_spawns(false);
  alice.client().drop(2);
  EXPECT_EQ(alice.wielded(), "test:apple 3");
}

TEST_F(PlayerActions, AHookThatMovesAPlayerFindsTheBlocksThereLoaded) {
  bool was_loaded = false;
  core().after(0, [&] {
    alice->set_pos({500, 0, 0});
    // Asked within the same callback, right after set_pos(), so the blocks must be loaded by that
    // call and not by a later step.
    was_loaded = core().map.get_node_or_nil({500, 0, 0}).has_value();
  });
  step();
  EXPECT_TRUE(was_loaded);

  // Generating new land moves her on, without end.
  core().register_on_generated([&](NodePos, NodePos) { alice->set_pos(alice->get_pos() + Vec3{0, 0, 4}); });
  alice.move({-500, 0, 0});
  // Passing 200 in moves of 4 takes more than fifty callbacks. The move must still return,
  // although each one can lead to new land.
  EXPECT_GT(alice->get_pos().z, 200);
}

}  // namespace
}  // namespace loam
