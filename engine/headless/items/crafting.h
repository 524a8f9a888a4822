// A player crafts. The result always comes from the grid, never from what the preview list holds.
#pragma once

#include "engine/headless/items/slot_access.h"

namespace loam::headless {

class PlayerInventory;
class ConnectedPlayer;

/// Made for one action. What the ingredients leave behind goes to "main".
class Crafting {
 public:
  Crafting(const Subsystems& world, ConnectedPlayer& player);

  /// Each crafts once, and only when the whole result has room.
  Refusal craft_into_main();
  Refusal craft_into(const SlotAccess& destination);
  /// Clears the grid into "main" and lays the pattern from there. A refusal leaves both lists as they were.
  Refusal craft_pattern(const std::vector<Names>& pattern);

 private:
  template <class Deliver>
  void craft(const Deliver& deliver);
  Refusal lay_out(const std::vector<Names>& pattern, InventoryList& main, InventoryList& grid) const;
  void set_lists(InventoryList main, InventoryList grid);

  const Subsystems& world_;
  Player& player_;
  PlayerInventory& inventory_;
};

}  // namespace loam::headless
