// The hearts and the bubbles.
#include "builtin/game/init.h"

namespace loam {
namespace {

// Keeps, for each player, the id of the breath bar while it is shown. An entry without an id means
// that the player is known but has no bar.
class Statbars {
 public:
  explicit Statbars(StatusBars& hud) : hud_(hud) {}

  /// Whether the breath bar shows afterwards.
  bool update(Player& player) {
    const HudFlags flags = player.hud_get_flags();
    // Written back once, so that the client has them.
    if (hud_ids_.try_emplace(player.name()).second) player.hud_set_flags(flags);
    if (flags.healthbar) hud_.change_bar(player, "health", {.number = player.get_hp()});

    std::optional<HudId>& id_breathbar = hud_ids_[player.name()];
    // The bar exists only while breath is below the maximum. It is added once, then changed under
    // the same id, and removed when breath is full or the flag is off. A breath of 7 gives the
    // number 14.
    if (flags.breathbar && player.get_breath() < PLAYER_MAX_BREATH) {
      const HudElement bar = statbar({8, -120}, "bubble.png", "", player.get_breath() * 2);
      if (id_breathbar)
        player.hud_change(*id_breathbar, bar);
      else
        id_breathbar = player.hud_add(bar);
    } else if (id_breathbar) {
      // The exchange clears the stored id, so the next shortage adds a new bar.
      player.hud_remove(*std::exchange(id_breathbar, std::nullopt));
    }
    return id_breathbar.has_value();
  }

  // Updates the bars on every event, but a breath change gives true only if the bar is still
  // showing afterwards.
  bool on_playerevent(Player& player, PlayerEvent event) {
    const bool shows_breath = update(player);
    return event == PlayerEvent::hud_changed || (event == PlayerEvent::breath_changed && shows_breath);
  }

  // Without this, a returning player would be taken as known and keep an old id.
  void forget(const Player& player) { hud_ids_.erase(player.name()); }

 private:
  StatusBars& hud_;
  StringMap<std::optional<HudId>> hud_ids_;
};

}  // namespace

void load_statbars(Core& core) {
  if (!core.settings.is_on("enable_damage")) return;
  core.hud.register_bar("health", statbar({-247, -94}, "heart.png", "heart_bg.png", 20));

  const auto bars = std::make_shared<Statbars>(core.hud);
  core.register_on_joinplayer([&core, bars](Player& joined) {
    // The update runs later, when the player may have left; the reference is therefore resolved
    // again and checked.
    core.after(0, [bars, ref = joined.ref()] {
      if (Player* player = ref.player()) bars->update(*player);
    });
  });
  core.register_on_leaveplayer(std::bind_front(&Statbars::forget, bars));
  core.register_playerevent(std::bind_front(&Statbars::on_playerevent, bars));
}

}  // namespace loam
