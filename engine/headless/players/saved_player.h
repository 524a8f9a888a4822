// What is kept of a player between visits, and the text that it is stored as.
#pragma once

#include <string>
#include <string_view>
#include <variant>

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
/// Safe for any bytes. When they are damaged, what is damaged, in words: "it has no position".
std::variant<SavedPlayer, std::string> decode_player(const Content& content, std::string_view bytes);

}  // namespace loam::headless
