// The status-bar manager: named bars that every player is shown.
#pragma once

#include <optional>

#include "builtin/game/item_actions.h"
#include "engine/api/player.h"

namespace loam {

/// A row of icons, `offset` pixels from the middle of the screen's lower edge.
HudElement statbar(Vec2 offset, const char* image, const char* background, int number);

struct BarChange {
  std::optional<int> number, max;
};

class StatusBars {
 public:
  void register_bar(std::string_view name, HudElement bar);

  /// Both give false, and do nothing, when the player has no bar of such a name.
  bool change_bar(Player& player, std::string_view name, BarChange change);
  bool swap_bars(Player& player, std::string_view first, std::string_view second);

  void on_joinplayer(Player& player);
  void on_leaveplayer(const Player& player);

  // Older names of the hunger functions, which the hunger module fills in.
  EatAction item_eat;
  std::function<void(Player&)> set_hunger, save_hunger;
  std::function<int(const Player&)> get_hunger, load_hunger;

 private:
  const HudId* find(const Player& player, std::string_view name) const;

  StringMap<HudElement> bars_;
  /// By player, then by bar.
  StringMap<StringMap<HudId>> shown_;
};

}  // namespace loam
