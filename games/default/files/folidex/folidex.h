// The inventory-page framework: it makes a player's inventory form a set of pages under a tab header.
#pragma once

#include "default/base.h"

namespace loam::folidex {

/// Where one player is among the pages. Building the form rewrites all but `page`.
struct PageContext {
  /// It need not be registered.
  std::string page;
  /// The pages that have a tab for this player. Nothing until the form has been built.
  std::optional<Names> nav;
  Names nav_titles;
  /// From 1; also 1 when the current page has no tab.
  int nav_idx = 1;
};

struct PageDefinition {
  /// Set by registration.
  std::string name;
  std::string title;
  /// The whole form text, normally from make_formspec. Required.
  std::function<std::string(Player&, PageContext&)> get;
  /// Without it the page always has a tab.
  std::function<bool(Player&, PageContext&)> is_in_nav;
  std::function<void(Player&, PageContext&)> on_enter, on_leave;
  /// True when the form has been dealt with.
  std::function<bool(Player&, PageContext&, const Fields&)> on_player_receive_fields;
};

class Folidex {
 public:
  Folidex(Core& core, const base::Base& base);

  void register_page(std::string_view name, PageDefinition page);
  /// Replaces the title and the hooks that `changes` gives.
  void override_page(std::string_view name, PageDefinition changes);

  /// The tab header; "" for fewer than two titles.
  std::string get_nav_fs(const Player& player, const PageContext& context, const Names& nav, int current_idx) const;
  std::string make_formspec(const Player& player, const PageContext& context, std::string_view content,
                            bool show_inv = false, std::string_view size = "size[8,8.6]") const;
  /// A missing page gives way to the page "404", or else to the home page. A missing home page is the empty form.
  std::string get_formspec(Player& player, PageContext& context) const;

  PageContext& get_or_create_context(const Player& player);
  void set_context(const Player& player, PageContext context);
  std::string get_page(const Player& player);
  void set_page(Player& player, std::string_view page_name);
  /// Without a context, by the player's own.
  void set_player_inventory_formspec(Player& player, PageContext* context = nullptr);

  /// A module may replace or wrap this.
  std::function<std::string(const Player&)> get_homepage_name = [](const Player&) { return "folidex:crafting"; };

  StringMap<PageDefinition> pages;
  /// In the order of registration, which is that of the tabs.
  std::vector<const PageDefinition*> pages_unordered;
  /// By player name, until the player leaves.
  StringMap<PageContext> contexts;
  /// While false, no form is set at join and the inventory form's fields are ignored.
  bool enabled = true;

 private:
  void collect_tabs(Player& player, PageContext& context) const;
  void choose_tab(Player& player, const Names& nav, std::string_view number);
  bool receive_fields(Player& player, std::string_view formname, const Fields& fields);

  std::string theme_, main_list_;
};

}  // namespace loam::folidex
