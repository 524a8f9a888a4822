// How players look: their mesh, their textures, and the animation that fits what they are doing.
#pragma once

#include "builtin/core.h"

namespace loam::base {

struct PlayerModel {
  /// Frames a second.
  double animation_speed = 30;
  Names textures;
  StringMap<FrameRange> animations;
  Vec2 visual_size = {1, 1};
};

/// The animations of "character.b3d", for models that are rigged like it.
StringMap<FrameRange> character_animations();

/// What has been applied to a player.
struct PlayerAppearance {
  std::optional<std::string> model;
  /// The player's own, which outlast a change of model.
  std::optional<Names> textures;
  std::optional<std::string> animation;
};

class PlayerModels {
 public:
  explicit PlayerModels(Core& core);
  PlayerModels(const PlayerModels&) = delete;
  PlayerModels& operator=(const PlayerModels&) = delete;

  /// `name` is that of the mesh file. Replaces an earlier model of that name.
  void player_register_model(std::string_view name, PlayerModel model);
  PlayerAppearance player_get_animation(const Player& player) const;
  /// A name that is not registered gives a flat figure without animations.
  void player_set_model(Player& player, std::string_view model_name);
  void player_set_textures(Player& player, Names textures);
  /// Does nothing when that animation is playing, at whatever speed, or the model lacks it.
  void player_set_animation(Player& player, std::string_view anim_name, std::optional<double> speed = {});

  StringMap<PlayerModel> registered_player_models;
  /// By player name. While it is true, as in a bed or a boat, the animation is left to whoever set it.
  StringMap<bool> player_attached;

 private:
  const PlayerModel* model_of(const PlayerAppearance* appearance) const;
  void dress(Player& player);
  void animate(Player& player);

  StringMap<PlayerAppearance> appearances_;
  /// Whether each player sneaked when last seen walking.
  StringMap<bool> sneaked_;
};

}  // namespace loam::base
