/*
 * Keeps a set of named status bars and shows them to players. The registered bars are templates;
 * joining adds each to the player's screen and stores the id it gets, and later changes find the
 * element through that id. Leaving forgets the player's ids.
 */
#include "builtin/game/hud.h"

namespace loam {

HudElement statbar(Vec2 offset, const char* image, const char* background, int number) {
  return {
      .position = {0.5, 1},
      .alignment = {-1, -1},
      .offset = offset,
      .size = {24, 24},
      .text = image,
      .background = background,
      .number = number,
  };
}

// A bar of the same name is replaced. Players who have already joined keep what they were shown,
// since bars are added only on joining.
void StatusBars::register_bar(std::string_view name, HudElement bar) {
  bars_.insert_or_assign(std::string(name), std::move(bar));
}

// Also gives null when the id is stored but the player no longer has that element, so callers can
// read the element at once. The pointer leads into shown_ and lasts only while that entry does.
const HudId* StatusBars::find(const Player& player, std::string_view name) const {
  const auto* bars = lookup(shown_, player.name());
  const HudId* id = bars ? lookup(*bars, name) : nullptr;
  return id && player.hud_get(*id) ? id : nullptr;
}

bool StatusBars::change_bar(Player& player, std::string_view name, BarChange change) {
  const HudId* id = find(player, name);
  if (!id) return false;
  HudElement bar = *player.hud_get(*id);
  // A value left out of the change keeps what is on screen, and nothing is sent if the bar ends up
  // the same.
  bar.number = change.number.value_or(bar.number);
  bar.max = change.max.value_or(bar.max);
  if (bar != *player.hud_get(*id)) player.hud_change(*id, bar);
  return true;
}

bool StatusBars::swap_bars(Player& player, std::string_view first, std::string_view second) {
  const HudId *first_id = find(player, first), *second_id = find(player, second);
  // Both bars are checked before either is touched, so a swap is not left half done.
  if (!first_id || !second_id) return false;
  HudElement one = *player.hud_get(*first_id), other = *player.hud_get(*second_id);
  // Only the places are exchanged; images and numbers stay with their bars.
  std::swap(one.position, other.position);
  std::swap(one.offset, other.offset);
  player.hud_change(*first_id, one);
  player.hud_change(*second_id, other);
  return true;
}

void StatusBars::on_joinplayer(Player& player) {
  for (const auto& [name, bar] : bars_) shown_[player.name()][name] = player.hud_add(bar);
}

void StatusBars::on_leaveplayer(const Player& player) { shown_.erase(player.name()); }

}  // namespace loam
