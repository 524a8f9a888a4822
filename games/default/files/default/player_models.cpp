/*
 * Gives joining players the character model and keeps their animation in step with health and
 * keys. On joining, dress sets the model, which also starts "stand"; after that each global step
 * runs animate, which picks an animation and passes it to player_set_animation. Both paths share
 * one record per player in `appearances_`, and the animation remembered there keeps an unchanged
 * one from being sent again. The record goes when the player leaves.
 */
#include "default/player_models.h"

namespace loam::base {
namespace {

constexpr std::string_view CHARACTER = "character.b3d";
// First and last frame of each animation. The model's table and the local animation set in dress
// use the same ranges, so the two agree.
constexpr FrameRange STAND{0, 79}, SIT{81, 160}, LAY{162, 166}, WALK{168, 187}, MINE{189, 198}, WALK_MINE{200, 219};

}  // namespace

StringMap<FrameRange> character_animations() {
  return {{"stand", STAND}, {"lay", LAY}, {"walk", WALK}, {"mine", MINE}, {"walk_mine", WALK_MINE}, {"sit", SIT}};
}

// The callbacks hold this object and `core` by reference, so both must stay in place while
// callbacks can run. The character is registered first, so that it is known when the first player
// joins.
PlayerModels::PlayerModels(Core& core) {
  player_register_model(CHARACTER, {.textures = {"character.png"}, .animations = character_animations()});

  core.register_on_joinplayer(hook(&PlayerModels::dress, *this));
  core.register_on_leaveplayer([this](Player& player) { appearances_.erase(player.name()); });
  core.register_globalstep([this, &core](double) {
    for (Player* player : core.players.get_connected_players()) animate(*player);
  });
}

// Registering a name again replaces the model.
void PlayerModels::player_register_model(std::string_view name, PlayerModel model) {
  registered_player_models.insert_or_assign(std::string(name), std::move(model));
}

// Returns a copy, and a blank appearance for a player without a record.
PlayerAppearance PlayerModels::player_get_animation(const Player& player) const {
  const PlayerAppearance* appearance = lookup(appearances_, player.name());
  return appearance ? *appearance : PlayerAppearance();
}

void PlayerModels::player_set_model(Player& player, std::string_view model_name) {
  const PlayerModel* model = lookup(registered_player_models, model_name);
  // Creates the record when the player has none yet.
  PlayerAppearance& appearance = appearances_[player.name()];
  if (model && appearance.model == model_name) return;
  // Recorded even when the model is unknown. model_of then finds nothing, and animate leaves the
  // flat sprite alone.
  appearance.model = model_name;

  ObjectProperties& looks = player.edit_properties();
  if (!model) {
    looks.textures = {"player.png", "player_back.png"};
    looks.visual = Visual::upright_sprite;
    return;
  }
  looks.mesh = model_name;
  // Textures set for the player win over those of the model.
  looks.textures = appearance.textures.value_or(model->textures);
  looks.visual = Visual::mesh;
  looks.visual_size = model->visual_size;
  // Must come after the model is recorded, because the frames are looked up through it.
  player_set_animation(player, "stand");
}

void PlayerModels::player_set_textures(Player& player, Names textures) {
  // Kept in the record as well, so they survive a later change of model.
  appearances_[player.name()].textures = textures;
  player.edit_properties().textures = std::move(textures);
}

void PlayerModels::player_set_animation(Player& player, std::string_view anim_name, std::optional<double> speed) {
  PlayerAppearance* appearance = lookup(appearances_, player.name());
  // The name alone is compared, so asking for the running animation with another speed changes
  // nothing.
  if (!appearance || appearance->animation == anim_name) return;
  const PlayerModel* model = model_of(appearance);
  const FrameRange* frames = model ? lookup(model->animations, anim_name) : nullptr;
  // A name that the model does not have leaves the current animation running.
  if (!frames) return;

  appearance->animation = anim_name;
  player.set_animation({.frames = *frames, .speed = speed.value_or(model->animation_speed)});
}

// Null if there is no record, no model in it, or no model registered under that name.
const PlayerModel* PlayerModels::model_of(const PlayerAppearance* appearance) const {
  return appearance && appearance->model ? lookup(registered_player_models, *appearance->model) : nullptr;
}

void PlayerModels::dress(Player& player) {
  player_attached[player.name()] = false;
  player_set_model(player, CHARACTER);
  // The client plays these for its own player without waiting for the server.
  player.set_local_animation({.idle = STAND, .walk = WALK, .dig = MINE, .walk_while_dig = WALK_MINE, .speed = 30});
  player.hud_set_hotbar_image("hotbar.png");
  player.hud_set_hotbar_selected_image("hotbar_selected.png");
}

void PlayerModels::animate(Player& player) {
  PlayerAppearance* appearance = lookup(appearances_, player.name());
  const PlayerModel* model = model_of(appearance);
  // While a player is marked as attached, the animation is left to whoever set the mark.
  if (!model || player_attached[player.name()]) return;

  const Controls keys = player.get_player_control();
  const double speed = keys.sneak ? model->animation_speed / 2 : model->animation_speed;
  // The order of the tests is the priority: death beats walking, and walking beats digging on the
  // spot. Sneaking halves the speed of walking and standing, while "lay" and "mine" run at the
  // model's own.
  if (player.get_hp() == 0) {
    player_set_animation(player, "lay");
  } else if (keys.is_walking()) {
    // Only an animation that starts anew takes on a new speed.
    if (std::exchange(sneaked_[player.name()], keys.sneak) != keys.sneak) appearance->animation.reset();
    player_set_animation(player, keys.dig ? "walk_mine" : "walk", speed);
  } else if (keys.dig) {
    player_set_animation(player, "mine");
  } else {
    player_set_animation(player, "stand", speed);
  }
}

}  // namespace loam::base
