// What is kept of a player between visits, and the text that it is stored as.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/api/player.h"

namespace loam::headless {

struct SavedPlayer {
  Vec3 pos;
  double yaw = 0, pitch = 0;
  int hp = PLAYER_MAX_HP;
  int breath = PLAYER_MAX_BREATH;
  Inventory inventory;
  Fields attributes;
};

std::string encode_player(const SavedPlayer& player);
/// Safe for any bytes. Nothing when they are damaged.
std::optional<SavedPlayer> decode_player(const Content& content, std::string_view bytes);

}  // namespace loam::headless
