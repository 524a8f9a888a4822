// The start-up of hunger.
#include "hunger/hunger.h"

namespace loam::hunger {
namespace {
constexpr double START_DELAY = 1;
}

Hunger::Hunger(Core& core) : core_(core) {
  register_food();
  offer_older_names();
  // Without damage the constructor leaves out the bar, the eating hook and the callbacks. Nothing
  // then adds to players, and read falls back on the stored level.
  if (!core.settings.is_on("enable_damage")) return;

  core.hud.register_bar("hunger", statbar({8, -94}, "hunger.png", "hunger_bg.png", WELL_FED));
  core.do_item_eat = hook(&Hunger::eat, *this);
  register_callbacks();
}

void Hunger::offer_older_names() {
  StatusBars& hud = core_.hud;
  hud.item_eat = hook(&Hunger::eat, *this);
  // Two names for one function in each case: setting also saves, and getting also loads.
  hud.set_hunger = hud.save_hunger = hook(&Hunger::save, *this);
  hud.get_hunger = hud.load_hunger = hook(&Hunger::load, *this);
}

void Hunger::register_callbacks() {
  core_.register_on_joinplayer([this](Player& joined) {
    // Holds a reference, not the Player, because the player may leave before the delay is over. In
    // that case no entry is made.
    core_.after(START_DELAY, [this, ref = joined.ref()] {
      if (Player* player = ref.player()) start(*player);
    });
  });
  // Loses no saturation, as update_hunger stores every change at once. Exhaustion and the timers
  // are dropped.
  core_.register_on_leaveplayer([this](Player& player) { players.erase(player.name()); });
  core_.register_on_placenode([this](NodePos, Node, Object* placer, Node, ItemStack&, const PointedThing&) {
    exhaust(placer, HUNGER_EXHAUST_PLACE);
    return false;
  });
  core_.register_on_dignode([this](NodePos, Node, Object* digger) { exhaust(digger, HUNGER_EXHAUST_DIG); });
  core_.register_on_respawnplayer([this](Player& player) {
    update_hunger(player, WELL_FED);
    return false;
  });
  core_.register_globalstep([this](double dtime) {
    // The lookup passes over a player who joined less than START_DELAY ago and has no entry yet.
    for (Player* player : core_.players.get_connected_players())
      if (PlayerHunger* state = lookup(players, player->name())) step(*player, *state, dtime);
  });
}

void Hunger::start(Player& player) {
  player.get_inventory().set_size("hunger", 1);
  // Must come before the new entry: with none in place, read takes the stored level.
  const int level = read(player);
  // The present position keeps the first movement check from measuring against a default one.
  players[player.name()] = {.lvl = level, .pos = player.get_pos()};
  // For a game that shows breath as a named bar. The built-in bubbles are none, and sit above this one already.
  core_.hud.swap_bars(player, "hunger", "air");
  show(player, level);
}

}  // namespace loam::hunger
