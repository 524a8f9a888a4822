/*
 * Keeps the HUD elements of one player by id, and writes a line to the screen for each change that
 * takes effect. Flags and images are reported even when they are the same as before.
 */
#include "engine/headless/players/player_hud.h"

#include "engine/headless/screen.h"

namespace loam::headless {

HudId PlayerHud::add(const HudElement& element) {
  // Ids count up from 0 and are not given out again after a removal, so an old id cannot reach a
  // newer element.
  const HudId id = next_id_++;
  elements_[id] = element;
  report("add", id, element);
  return id;
}

void PlayerHud::change(HudId id, const HudElement& element) {
  HudElement* shown = lookup(elements_, id);
  // An unknown id is passed over, and so is a change that changes nothing.
  if (!shown || *shown == element) return;
  *shown = element;
  report("change", id, element);
}

void PlayerHud::remove(HudId id) {
  if (elements_.erase(id) > 0) screen_.hud(owner_, concat("remove ", id));
}

void PlayerHud::set_flags(HudFlags flags) {
  flags_ = flags;
  // Only the flags that are on are named: hotbar and crosshair alone give "flags hotbar
  // crosshair".
  screen_.hud(owner_, concat("flags", flags.hotbar ? " hotbar" : "", flags.healthbar ? " healthbar" : "",
                             flags.crosshair ? " crosshair" : "", flags.wielditem ? " wielditem" : "",
                             flags.breathbar ? " breathbar" : ""));
}

void PlayerHud::set_image(std::string_view part, std::string_view image) {
  screen_.hud(owner_, concat(part, ' ', image));
}

void PlayerHud::report(std::string_view verb, HudId id, const HudElement& element) {
  // Only text and number are written, so a change to another field repeats the same values.
  screen_.hud(owner_, concat(verb, ' ', id, ' ', element.text, ' ', element.number));
}

}  // namespace loam::headless
