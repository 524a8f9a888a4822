/*
 * Builds the creative inventory form and answers its buttons. A submission goes through
 * receive_fields, which refills the detached creative list by tab or search text, works out the
 * page and the scroll position, and has the form rebuilt from them. Page and scroll position are
 * kept per player, but the item list and its size are shared by all. The first fill waits until
 * after construction.
 */
#include "crafting/category_inventory.h"

#include <algorithm>
#include <span>

#include "builtin/utf8lib/utf8data.h"
#include "default/form_parts.h"
#include "gorvane/armor.h"

namespace loam::crafting {
namespace {

// Nine columns by five rows, the size of the creative list in the form. Scrolling moves by whole
// pages of 45.
constexpr int PAGE_SIZE = 9 * 5;

// Ties together what one tab is called in different places: the field its button sends, the page
// name stored per player and used in the title picture, the filter for set_inv, and the item group
// behind that filter. Positions are text because they are pasted into the form.
struct Tab {
  std::string_view button, page, filter, group;
  /// Across the form: the button, and the highlight behind it.
  std::string_view x, highlight_x;
  std::string_view icon;
};
constexpr Tab TABS[] = {
    {"build", "blocks", "#blocks", "building", "-0.1", "-0.29", "crafting_creative_build.png"},
    {"deco", "deco", "#deco", "decorative", "1.15", "0.98", "crafting_creative_deko.png"},
    {"mese", "mese", "#mese", "mese", "2.415", "2.23", "crafting_creative_mese.png"},
    {"rail", "rail", "#rail", "rail", "3.693", "3.495", "crafting_creative_rail.png"},
    {"misc", "misc", "#misc", "misc", "4.93", "4.75", "crafting_creative_misc.png"},
    {"default", "nix", "all", "", "9.19", "8.99", "crafting_creative_all.png"},

    {"food", "food", "#food", "foodstuffs", "-0.1", "-0.29", "crafting_food.png"},
    {"tools", "tools", "#tools", "tools", "1.15", "0.98", "crafting_creative_tool.png"},
    {"combat", "combat", "#combat", "combat", "2.415", "2.23", "crafting_creative_sword.png"},
    {"matr", "matr", "#matr", "materials", "3.693", "3.495", "crafting_creative_matr.png"},
    {"brew", "brew", "#brew", "brewing", "4.93", "4.78", "crafting_inventory_brew.png"},
    {"inv", "inv", "", "", "9.19", "8.99", "crafting_creative_inv.png"},
};
// The split is by position in the table: the first six tabs sit at the top, the rest below. A tab
// added to the top row needs the 6 raised in both places.
constexpr std::span<const Tab> TOP_ROW = std::span(TABS).first(6), BOTTOM_ROW = std::span(TABS).subspan(6);
// The last tab of the top row, so the order there matters as well.
constexpr const Tab& ALL_ITEMS_TAB = TOP_ROW.back();

/// Of several buttons in one submission, the last in this order wins.
constexpr std::string_view BUTTON_ORDER[] = {"build", "deco",  "mese",   "rail", "misc", "default",
                                             "food",  "tools", "combat", "matr", "inv",  "brew"};

// Finds the first tab with that value in the given column, or null. It returns the table's own
// element, which highlight and tab_buttons rely on when they compare addresses.
const Tab* find_tab(std::string_view Tab::*column, std::string_view value) {
  const Tab* tab = std::ranges::find(TABS, value, column);
  return tab == std::end(TABS) ? nullptr : tab;
}

bool is_selected(const ItemDefinition& item, std::string_view filter) {
  // An empty filter selects nothing, and items without a description or marked as hidden never
  // show up.
  if (filter.empty() || item.description.empty() || item.groups.value("not_in_creative_inventory") != 0) return false;
  // A filter equal to a tab's is a group filter, even if it was typed in the search field: all
  // lists everything.
  if (const Tab* tab = find_tab(&Tab::filter, filter)) return tab->group.empty() || item.groups.has(tab->group);
  // Anything else is searched as part of the name or description. The filter must be in lower case
  // already, which search sees to.
  return contains(utf8::lower(item.name), filter) || contains(utf8::lower(item.description), filter);
}

// Tells the row by address, so active must be an element of TABS and not a copy. For the bottom
// row the picture is flipped vertically.
std::string highlight(const Tab& active) {
  const bool is_on_top = &active < BOTTOM_ROW.data();
  return concat("image[", active.highlight_x, is_on_top ? ",-0.25" : ",8.12", ";1.5,1.44;crafting_creative_active.png",
                is_on_top ? "]" : "^[transformfy]");
}

std::string tab_buttons(std::span<const Tab> row, std::string_view y, const Tab& active) {
  std::string buttons;
  for (const Tab& tab : row)
    buttons += concat("image_button[", tab.x, ',', y, ";1,1;",
                      &tab == &active ? "crafting_creative_bg.png^" : "crafting_creative_bg_dark.png^", tab.icon, ';',
                      tab.button, ";]");
  return buttons;
}

// The list starts at slot 9 because the form's body shows the first nine slots separately. The
// armor slots take indexes 0 to 3, the first by default.
std::string own_inventory(std::string_view player_name) {
  std::string area =
      "image[-0.2,1.7;11.35,2.33;crafting_creative_bg.png]"
      "image[-0.3,0.15;3,4.3;crafting_inventory_armor2.png]"
      "list[current_player;main;0,3.75;9,3;9]";
  for (const char* slot : {"0.02,1.7;1,1;", "0.02,2.7;1,1;1", "0.98,1.7;1,1;2", "0.98,2.7;1,1;3"})
    area += concat("list[detached:", gorvane::armor_inventory_name(player_name), ";armor;", slot, ']');
  return area;
}

std::string scroll_bar(int item_count, int pagenum) {
  const int page_count = item_count / PAGE_SIZE + 1;
  const double height = 4.0 / page_count;
  return concat("image[9.04,", 2.2 + height * (pagenum - 1), ";0.78,", height, ";crafting_slider.png]");
}

}  // namespace

CategoryInventory::CategoryInventory(Core& core) : core_(core) {
  // Whatever is put into the trash slot is cleared at once; outside creative mode nothing can be
  // put there.
  const DetachedCallbacks trash{
      .allow_put = [this](const InvRef&, const auto& put, Player&) { return is_open() ? put.stack.count() : 0; },
      .on_put = [](const InvRef& slot, const auto&, Player&) { slot.clear("main"); },
  };
  core.create_detached_inventory("creative_trash", trash).set_size("main", 1);
  // Delayed so that items registered after this constructor are in the first list too.
  core.after(0, [this] { init(); });
  core.register_on_player_receive_fields(hook(&CategoryInventory::receive_fields, *this));
}

bool CategoryInventory::is_open() const { return core_.settings.is_on("creative_mode"); }

// Nothing can be put into the supply, and moving or taking works only in creative mode. The mode
// is asked at each action, so a change takes effect without a new inventory.
void CategoryInventory::init() {
  const DetachedCallbacks supply{
      .allow_move = [this](const InvRef&, const auto& move, Player&) { return is_open() ? move.count : 0; },
      .allow_put = [](const InvRef&, const auto&, Player&) { return 0; },
      .allow_take = [this](const InvRef&, const auto&, Player&) { return is_open() ? TAKE_WITHOUT_REMOVING : 0; },
  };
  core_.create_detached_inventory("creative", supply);
  set_inv("all");
}

// Replaces the contents of the one creative list, so the choice of one player shows for the others
// too. The size is set before the stacks, as the slots must exist first, and is kept for the
// scroll bar and the paging limit.
void CategoryInventory::set_inv(std::string_view filter) {
  std::vector<ItemStack> selected;
  for (const auto& [name, item] : core_.registered_items())
    if (is_selected(*item, filter)) selected.push_back(core_.stack(name));

  const InvRef list = core_.inventories.detached("creative");
  creative_inventory_size = static_cast<int>(selected.size());
  list.set_size("main", creative_inventory_size);
  for (int slot = 0; slot < creative_inventory_size; ++slot) list.set_stack("main", slot, selected[slot]);
}

void CategoryInventory::set_creative_formspec(Player& player, int start_i, int pagenum, std::string_view page) {
  // An unknown page name falls back to the tab with all items, and it is that tab's page that gets
  // stored.
  const Tab* named = find_tab(&Tab::page, page);
  const Tab& tab = named ? *named : ALL_ITEMS_TAB;
  start_is[player.name()] = start_i;
  pages[player.name()] = tab.page;

  // The inventory page shows the player's own slots and armor; the others show the creative list
  // from start_i on.
  const std::string item_area = tab.page == "inv" ? own_inventory(player.name())
                                                  : concat("list[detached:creative;main;0,1.75;9,5;", start_i, ']');
  const std::string head =
      concat("size[10,9.3]", base::EXIT_BUTTON, "background[-0.19,-0.25;10.5,9.87;crafting_inventory_creative.png]",
             base::PAINTED_FORM_COLORS, "label[-5,-5;", tab.page, ']', highlight(tab), tab_buttons(TOP_ROW, "0", tab));
  const std::string body =
      concat("image[0,1;5,0.75;fnt_", tab.page, ".png]list[current_player;main;0,7;9,1;]", item_area,
             "image_button[9.03,1.74;0.85,0.6;crafting_creative_up.png;creative_prev;]"
             "image_button[9.03,6.15;0.85,0.6;crafting_creative_down.png;creative_next;]");
  // Only the page with all items has the search field, named suche, that receive_fields reads.
  const std::string foot = concat(tab_buttons(BOTTOM_ROW, "8.28", tab),
                                  "list[detached:creative_trash;main;9,7;1,1;]"
                                  "image[9,7;1,1;crafting_creative_trash.png]",
                                  scroll_bar(creative_inventory_size, pagenum),
                                  tab.page == "nix" ? "field[5.3,1.3;4,0.75;suche;;]" : "", 'p', pagenum);
  player.set_inventory_formspec(head + body + foot);
}

void CategoryInventory::search(const Player& player, std::string_view text) {
  set_inv(utf8::lower(text));
  // Pressing Enter in the field has closed the form.
  core_.after(0, [this, ref = player.ref()] {
    // By this later step receive_fields has already stored the rebuilt form, so the player gets
    // the one with the search results. The player is looked up again, having perhaps left
    // meanwhile.
    if (const Player* searcher = ref.player())
      core_.players.show_formspec(searcher->name(), "detached:creative", searcher->get_inventory_formspec());
  });
}

bool CategoryInventory::receive_fields(Player& player, std::string_view, const Fields& fields) {
  if (!is_open()) return false;
  // Handled before the buttons, so a tab pressed in the same submission replaces the search
  // results with its own.
  if (const std::string* text = lookup(fields, "suche"); text && !text->empty()) search(player, *text);

  // Must be a copy: set_creative_formspec writes to the stored page while the view below may still
  // refer to this text.
  const std::string page_before = pages.try_emplace(player.name(), "nix").first->second;
  std::string_view page = page_before;
  for (const std::string_view button : BUTTON_ORDER) {
    if (!fields.contains(button)) continue;
    // Dereferenced unchecked, so each name in BUTTON_ORDER needs a tab in TABS.
    const Tab& tab = *find_tab(&Tab::button, button);
    // The tab for the player's own inventory has no filter and leaves the shared list as it is.
    if (!tab.filter.empty()) set_inv(tab.filter);
    page = tab.page;
  }

  // Another page starts at the top again; the same page goes on from its stored position.
  int start_i = page == page_before ? start_is[player.name()] : 0;
  if (fields.contains("creative_prev")) start_i -= PAGE_SIZE;
  // With 100 items the start goes from 0 to 45 and 90, but not to 135, which is more than 101.
  // Going back from 0 gives -45, which the next line raises to 0.
  if (fields.contains("creative_next") && start_i + PAGE_SIZE <= creative_inventory_size + 1) start_i += PAGE_SIZE;
  start_i = std::max(0, start_i);
  // The start is turned into a page number counted from 1: 90 / 45 + 1 = 3.
  set_creative_formspec(player, start_i, start_i / PAGE_SIZE + 1, page);
  return false;
}

}  // namespace loam::crafting
