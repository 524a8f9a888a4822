// Creative mode: for whom it holds, building and digging without cost, and the pages that hand out every item.
#pragma once

#include <variant>

#include "crafting/crafting.h"
#include "folidex/folidex.h"

namespace loam::creative {

/// What a page lists: a registry, or a set of item names. It is known by its address, must last for the run, and is
/// read once, when it is first shown.
using ItemSource = std::variant<const ItemTable*, const StringSet*>;

/// One player's view of the creative pages. It outlasts the player's stay.
struct CreativePlayerState {
  int size = 0;
  /// In lower case.
  std::string filter;
  /// The first entry shown, from 0.
  int start_i = 0;
  /// What the list was last built from.
  std::string old_filter;
  std::optional<ItemSource> old_content;
};

class Creative {
 public:
  Creative(Core& core, folidex::Folidex& folidex, const crafting::Crafting& crafting);

  /// Whether the world was started in creative mode, or the player holds the privilege "creative".
  bool is_enabled_for(std::string_view name) const;

  /// Starts the player's state and creative inventory afresh.
  CreativePlayerState& init_creative_inventory(const Player& player);
  /// Fills the player's creative inventory with the items that match the player's filter, best match first.
  void update_creative_inventory(std::string_view player_name, ItemSource items);
  /// Adds the page "creative:" + `name`.
  void register_tab(std::string_view name, std::string_view title, ItemSource items);

  /// Appended to every creative page.
  std::string formspec_add;

 private:
  void register_privilege();
  void refresh_form(std::string_view name);
  void make_building_free();

  CreativePlayerState& start_afresh(std::string_view player_name);
  CreativePlayerState& state_of(std::string_view player_name);
  const Names& listed_items(ItemSource items);

  void register_pages();
  void sort_items_into_tabs();
  std::string page_form(Player& player, const folidex::PageContext& context, ItemSource items);
  bool receive_fields(Player& player, folidex::PageContext& context, const Fields& fields);

  Core& core_;
  folidex::Folidex& folidex_;
  const crafting::Crafting& crafting_;
  bool creative_mode_;
  StringMap<CreativePlayerState> states_;
  std::map<ItemSource, Names> item_caches_;
  StringSet nodes_, tools_, craftitems_;
};

}  // namespace loam::creative
