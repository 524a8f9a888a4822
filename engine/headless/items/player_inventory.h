// A player's own lists. One of them, "craftpreview", is the engine's: it only shows what the grid would make.
#pragma once

#include "engine/api/player.h"
#include "engine/headless/nesting.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

inline const std::string MAIN_LIST = "main";
inline const std::string CRAFT_LIST = "craft";
inline const std::string PREVIEW_LIST = "craftpreview";

class PlayerInventory {
 public:
  PlayerInventory(const Subsystems& world, Player& owner, Inventory lists)
      : world_(world), owner_(owner), lists_(std::move(lists)) {}

  /// Those of a new player.
  static Inventory first_lists();
  /// All but the preview.
  Inventory lasting_lists() const;

  /// Brings the preview up to date first, whatever has been written to it.
  const Inventory& read();
  Inventory& edit();

  ItemStack main_stack(int index) const;
  /// A copy; without slots when the list is missing.
  InventoryList list(std::string_view name) const;
  /// What the grid would make now, as the rules predict it.
  ItemStack predict();

  /// Into "main"; what does not fit there falls to the ground.
  void give(ItemStack stack);

 private:
  const Subsystems& world_;
  Player& owner_;
  Inventory lists_;
  bool edited_ = true;
  Nesting predicting_;
  InventoryList previewed_grid_;
  ItemStack preview_;
};

}  // namespace loam::headless
