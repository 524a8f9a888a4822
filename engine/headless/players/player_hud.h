// The elements of one player's HUD. Each change is reported to the screen.
#pragma once

#include <map>

#include "engine/api/player.h"

namespace loam::headless {

class Screen;

class PlayerHud {
 public:
  /// `owner` must outlive the HUD.
  PlayerHud(Screen& screen, std::string_view owner) : screen_(screen), owner_(owner) {}

  const std::map<HudId, HudElement>& elements() const { return elements_; }
  HudId add(const HudElement& element);
  void change(HudId id, const HudElement& element);
  void remove(HudId id);

  HudFlags flags() const { return flags_; }
  void set_flags(HudFlags flags);
  void set_image(std::string_view part, std::string_view image);

 private:
  void report(std::string_view verb, HudId id, const HudElement& element);

  Screen& screen_;
  std::string_view owner_;
  std::map<HudId, HudElement> elements_;
  HudId next_id_ = 0;
  HudFlags flags_;
};

}  // namespace loam::headless
