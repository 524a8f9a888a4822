/*
 * Holds keys for a step and then reads back the frames, speed, mesh and textures that Alice's
 * object shows. The fixture's helper turns an animation into text such as "168 at 15", so that
 * frame and speed are compared in one go. Checks within a test build on one another, because each
 * step starts from the animation that the last one left.
 */
#include "default/base.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

class PlayerModel : public Scene {
 protected:
  base::Base& base() { return module<base::Base>(); }

  /// The first frame and the speed that Alice shows after a step with these keys.
  std::string shown_with(Controls keys) {
    alice.client().hold(keys);
    step();
    return concat(alice->get_animation().frames.x, " at ", alice->get_animation().speed);
  }
};

TEST_F(PlayerModel, TheAnimationFollowsTheKeys) {
  // The order of the rows matters. Sneaking while already standing leaves the speed at 30, but the
  // same keys in the last row give 15, because the digging animation came between and standing was
  // set anew.
  const std::pair<Controls, const char*> sequence[] = {
      {{}, "0 at 30"},
      {{.sneak = true}, "0 at 30"},
      {{.left = true}, "168 at 30"},
      {{.left = true, .sneak = true}, "168 at 15"},
      {{.up = true, .sneak = true, .dig = true}, "200 at 15"},
      {{.sneak = true, .dig = true}, "189 at 30"},
      {{.sneak = true}, "0 at 15"},
  };
  for (const auto& [keys, shown] : sequence) EXPECT_EQ(shown_with(keys), shown);

  alice->set_hp(0);
  // Without health the keys no longer choose: walking while sneaking would give "168 at 15".
  EXPECT_EQ(shown_with({.up = true, .sneak = true}), "162 at 30");
}

TEST_F(PlayerModel, AnAttachedPlayerKeepsTheAnimationThatWasSet) {
  base().player_attached["alice"] = true;
  base().player_set_animation(alice.player(), "sit", 12);
  // This call must change nothing: frame 81 and speed 12 below are still those of "sit".
  base().player_set_animation(alice.player(), "dance");
  EXPECT_EQ(shown_with({.up = true}), "81 at 12");

  alice.leave();
  EXPECT_EQ(shown_with({.up = true}), "168 at 30");
}

TEST_F(PlayerModel, OwnTexturesOutlastAChangeOfModelButNotLeaving) {
  base().player_register_model("giant.b3d", {.textures = {"giant.png"}, .visual_size = {2, 3}});
  base().player_set_textures(alice.player(), {"own.png"});
  base().player_set_model(alice.player(), "giant.b3d");
  EXPECT_EQ(alice->get_properties().mesh, "giant.b3d");
  EXPECT_EQ(alice->get_properties().visual_size, Vec2({2, 3}));
  EXPECT_THAT(alice->get_properties().textures, ElementsAre("own.png"));

  alice.leave();
  EXPECT_THAT(alice->get_properties().textures, Contains("character.png"));
}

TEST_F(PlayerModel, AnUnknownModelIsAFlatFigureThatDoesNotMove) {
  base().player_set_model(alice.player(), "unknown.b3d");
  EXPECT_EQ(alice->get_properties().visual, Visual::upright_sprite);
  EXPECT_EQ(shown_with({.up = true}), "0 at 30");
  EXPECT_EQ(base().player_get_animation(alice.player()).model, "unknown.b3d");
}

}  // namespace
}  // namespace loam
