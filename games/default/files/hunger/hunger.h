// Hunger: saturation falls with time and work, and rises by eating. A fed player heals, a famished one starves.
#pragma once

#include "builtin/core.h"

namespace loam::hunger {

/// Seconds: until a point of saturation is taken, between two steps of healing or starving, between movement checks.
inline constexpr double HUNGER_TICK = 600, HUNGER_HEALTH_TICK = 4, HUNGER_MOVE_TICK = 0.5;
/// Exhaustion: for a dug node, for a placed one, for a check that sees movement, and what costs a point of saturation.
inline constexpr double HUNGER_EXHAUST_DIG = 3, HUNGER_EXHAUST_PLACE = 1, HUNGER_EXHAUST_MOVE = 1.5,
                        HUNGER_EXHAUST_LVL = 160;
/// Hit points a step, and the lowest saturation that heals.
inline constexpr int HUNGER_HEAL = 1, HUNGER_HEAL_LVL = 15;
/// Hit points a step, and the highest saturation that starves.
inline constexpr int HUNGER_STARVE = 1, HUNGER_STARVE_LVL = 3;
inline constexpr int HUNGER_MAX = 30;
/// A full bar, and the saturation of a new or respawned player.
inline constexpr int WELL_FED = 20;

struct PlayerHunger {
  int lvl = WELL_FED;
  double exhaus = 0;
  /// At the last movement check.
  Vec3 pos;
  /// Seconds since each tick last came.
  double since_tick = 0, since_health_tick = 0, since_move_tick = 0;
};

/// What an item does beyond the food value that its `on_use` gives.
struct FoodEffect {
  /// Hit points, at once.
  int heal = 0;
};

class Hunger {
 public:
  explicit Hunger(Core& core);

  /// The player's saturation. These four also serve a player who has no entry in `players`.
  int read(const Player& player) const;
  /// The saturation that is stored with the player.
  int load(const Player& player) const;
  void save(Player& player) const;
  /// Sets the saturation, held within its range, shows it and stores it.
  void update_hunger(Player& player, int level);

  /// A food value above 0 is saturation; one below 0 is damage.
  HandResult eat(const Food& meal, ItemStack stack, Object& user, const PointedThing& pointed);
  /// Does nothing unless the actor is a player with an entry.
  void exhaust(Object* actor, double exhaustion);

  /// By name: in a world with damage, each player from a second after joining.
  StringMap<PlayerHunger> players;
  /// By item name.
  StringMap<FoodEffect> food;

 private:
  void register_food();
  void offer_older_names();
  void register_callbacks();
  void start(Player& player);
  void show(Player& player, int level) const;
  void step(Player& player, PlayerHunger& state, double dtime);

  Core& core_;
};

}  // namespace loam::hunger
