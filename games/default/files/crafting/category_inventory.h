// A creative inventory that sorts items into category tabs by their groups. The game uses the pages of the module
// `creative` instead, and does not load this: core.load<crafting::CategoryInventory>(name) does.
#pragma once

#include "builtin/core.h"

namespace loam::crafting {

class CategoryInventory {
 public:
  explicit CategoryInventory(Core& core);

  /// Creates the detached inventory "creative", and lists everything in it. Runs by itself in the first step.
  void init();
  /// Lists "all", a tab's items ("#food"), or those whose name or description holds the text. All players share the
  /// list.
  void set_inv(std::string_view filter);
  /// `start_i` counts from 0, `pagenum` from 1. A page that no tab has is taken as "nix", that of all items.
  void set_creative_formspec(Player& player, int start_i, int pagenum, std::string_view page = "nix");

  int creative_inventory_size = 0;
  /// By player name: the first index shown, and the page.
  StringMap<int> start_is;
  StringMap<std::string> pages;

 private:
  bool is_open() const;
  void search(const Player& player, std::string_view text);
  bool receive_fields(Player& player, std::string_view formname, const Fields& fields);

  Core& core_;
};

}  // namespace loam::crafting
