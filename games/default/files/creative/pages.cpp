// The creative pages: their tabs, their form, searching and paging.
#include <algorithm>

#include "builtin/utf8lib/utf8data.h"
#include "creative/creative.h"
#include "support/form_text.h"

namespace loam::creative {
namespace {

// One page is the 8 by 4 list that page_form draws.
constexpr int PAGE_SIZE = 8 * 4;

// receive_fields looks for the button and field names used here. The last element keeps the form
// open when Enter is pressed in the search field, so that the results can be shown in it.
constexpr std::string_view CONTROLS =
    "\n"
    "\t\t\t\t\timage[4.08,4.2;0.8,0.8;creative_trash_icon.png]\n"
    "\t\t\t\t\tlistcolors[#00000069;#5A5A5A;#141318;#30434C;#FFF]\n"
    "\t\t\t\t\tlist[detached:creative_trash;main;4.02,4.1;1,1;]\n"
    "\t\t\t\t\tlistring[]\n"
    "\t\t\t\t\timage_button[5,4.05;0.8,0.8;creative_prev_icon.png;creative_prev;]\n"
    "\t\t\t\t\timage_button[7.2,4.05;0.8,0.8;creative_next_icon.png;creative_next;]\n"
    "\t\t\t\t\timage_button[2.63,4.05;0.8,0.8;creative_search_icon.png;creative_search;]\n"
    "\t\t\t\t\timage_button[3.25,4.05;0.8,0.8;creative_clear_icon.png;creative_clear;]\n"
    "\t\t\t\t"
    "tooltip[creative_search;Search]"
    "tooltip[creative_clear;Reset]"
    "tooltip[creative_prev;Previous page]"
    "tooltip[creative_next;Next page]"
    "listring[current_player;main]"
    "field_close_on_enter[creative_filter;false]";

// Rounds up: 32 items make 1 page, 33 make 2, and none make 0.
int page_count(int size) { return (size + PAGE_SIZE - 1) / PAGE_SIZE; }

/// Paging wraps around at both ends.
int previous_start(const CreativePlayerState& state) {
  // With 70 items there are 3 pages, so going back from 0 leads to (3 - 1) * 32 = 64. The maximum
  // keeps an empty list at 0 instead of -32.
  return state.start_i >= PAGE_SIZE ? state.start_i - PAGE_SIZE : std::max(0, page_count(state.size) - 1) * PAGE_SIZE;
}

int next_start(const CreativePlayerState& state) {
  // With 70 items, 32 leads to 64, and from there 96 is past the end, so it returns to 0.
  return state.start_i + PAGE_SIZE < state.size ? state.start_i + PAGE_SIZE : 0;
}

// A missing field reads as empty text. The view points into `fields` and must not outlive it.
std::string_view text_of(const Fields& fields, std::string_view name) {
  const std::string* text = lookup(fields, name);
  return text ? *text : std::string_view();
}

/// A group takes an item out of the tab of its type.
ItemType tab_type(const ItemDefinition& item) {
  // The order decides for an item in several of these groups: "node" wins over "tool", and "tool"
  // over "craftitem".
  if (item.groups.has("node")) return ItemType::node;
  if (item.groups.has("tool")) return ItemType::tool;
  if (item.groups.has("craftitem")) return ItemType::craft;
  return item.type;
}

}  // namespace

void Creative::register_pages() {
  // Clearing after each put destroys the item and leaves the single slot free for the next one.
  const auto destroy = [](const InvRef& trash, const InventoryTransfer&, Player&) { trash.clear("main"); };
  core_.create_detached_inventory("creative_trash", {.on_put = destroy}).set_size("main", 1);

  // The tabs below are registered with the addresses of sets that are still empty. Joining fills
  // them, which must happen before a tab is first shown, because listed_items caches what it
  // finds. Later joins insert the same names again without effect.
  core_.register_on_joinplayer([this](Player&) { sort_items_into_tabs(); });
  register_tab("all", "All", &core_.registered_items());
  register_tab("nodes", "Nodes", &nodes_);
  register_tab("tools", "Tools", &tools_);
  register_tab("craftitems", "Items", &craftitems_);

  // The previous function is captured before it is replaced, and still chooses the home page of
  // players without creative rights.
  folidex_.get_homepage_name = [this, earlier = folidex_.get_homepage_name](const Player& player) {
    return is_enabled_for(player.name()) ? "creative:all" : earlier(player);
  };
}

void Creative::sort_items_into_tabs() {
  for (const auto& [name, item] : core_.registered_items()) {
    switch (tab_type(*item)) {
      case ItemType::node: nodes_.insert(name); break;
      case ItemType::tool: tools_.insert(name); break;
      case ItemType::craft: craftitems_.insert(name); break;
      // Such items appear in no tab of their own, but "all" reads the registry itself and can
      // still list them.
      case ItemType::none: break;
    }
  }
}

void Creative::register_tab(std::string_view name, std::string_view title, ItemSource items) {
  using folidex::PageContext;
  // A plain lookup is enough: a player without a state has nothing to reset, and a new state
  // starts at 0.
  const auto turn_to_first_page = [this](Player& player, PageContext&) {
    if (CreativePlayerState* state = lookup(states_, player.name())) state->start_i = 0;
  };
  folidex_.register_page(
      concat("creative:", name),
      {
          .title = std::string(title),
          .get = [this, items](Player& player, PageContext& context) { return page_form(player, context, items); },
          .is_in_nav = [this](Player& player, PageContext&) { return is_enabled_for(player.name()); },
          .on_enter = turn_to_first_page,
          .on_player_receive_fields = hook(&Creative::receive_fields, *this),
      });
}

std::string Creative::page_form(Player& player, const folidex::PageContext& context, ItemSource items) {
  // This must run before the form is put together: it creates a missing state and inventory, and
  // sets the size from which the pages are counted.
  update_creative_inventory(player.name(), items);
  const CreativePlayerState& state = state_of(player.name());
  // `start_i` counts items, so 64 is shown as page 64 / 32 + 1 = 3.
  const std::string page = colorize("#FFFF00", concat(state.start_i / PAGE_SIZE + 1));
  const std::string list = concat("detached:creative_", player.name(), ";main");
  // The filter is text typed by the player; escaping keeps a ";" or "]" in it from ending the
  // field early.
  const std::string content =
      concat("label[5.8,4.15;", page, " / ", page_count(state.size), ']', CONTROLS,
             "field[0.3,4.2;2.8,1.2;creative_filter;;", formspec_escape(state.filter), ']', "listring[", list, ']',
             "list[", list, ";0,0;8,4;", state.start_i, ']', formspec_add);
  return folidex_.make_formspec(player, context, content, true);
}

// Clearing and searching return to the first item, since the old position may lie beyond the end
// of the new list. Text that was typed but not searched for is dropped when a page is turned, as
// the form is rebuilt from the stored filter.
bool Creative::receive_fields(Player& player, folidex::PageContext& context, const Fields& fields) {
  CreativePlayerState& state = state_of(player.name());
  if (fields.contains("creative_clear")) {
    state.start_i = 0;
    state.filter.clear();
  } else if (fields.contains("creative_search") || text_of(fields, "key_enter_field") == "creative_filter") {
    state.start_i = 0;
    state.filter = utf8::lower(text_of(fields, "creative_filter"));
  } else if (fields.contains("quit")) {
    return false;
  } else {
    if (fields.contains("creative_prev")) state.start_i = previous_start(state);
    if (fields.contains("creative_next")) state.start_i = next_start(state);
  }
  // The filter stored above takes effect when the page is built again, because page_form is what
  // updates the list.
  folidex_.set_player_inventory_formspec(player, &context);
  return false;
}

}  // namespace loam::creative
