/*
 * Keeps a registry of pages and one context for each player, and turns the two into the text of
 * the player's inventory form. get_formspec first works out the tabs, then lets the current page
 * write the form, for which the page can call make_formspec. What the player sends back arrives in
 * receive_fields, which either changes the page through set_page or passes the fields to the
 * current page. Pages have to be registered before they can be overridden.
 */
#include "folidex/folidex.h"

namespace loam::folidex {

Folidex::Folidex(Core& core, const base::Base& base)
    : theme_(concat("bgcolor[#080808BB;true]", base.gui_bg, base.gui_bg_img)),
      main_list_(concat(base.gui_slots,
                        "\t\tlist[current_player;main;0,4.7;8,1;]\n"
                        "\t\tlist[current_player;main;0,5.85;8,3;8]\n\t")) {
  core.register_on_joinplayer([this](Player& player) {
    if (enabled) set_player_inventory_formspec(player);
  });
  // Whoever joins again therefore starts on the home page.
  core.register_on_leaveplayer([this](Player& player) { contexts.erase(player.name()); });
  core.register_on_player_receive_fields(hook(&Folidex::receive_fields, *this));
}

void Folidex::register_page(std::string_view name, PageDefinition page) {
  if (name.empty()) throw LoadError("Invalid folidex page. Requires a name");
  if (!page.get) throw LoadError("Invalid folidex page. Def requires a get function.");
  if (pages.contains(name)) throw LoadError("Attempt to register already registered folidex page ", quote(name));
  page.name = name;
  // The list points into the map, so the entries must keep their addresses, and a page erased from
  // the map must leave the list as well.
  pages_unordered.push_back(&pages.emplace(name, std::move(page)).first->second);
}

void Folidex::override_page(std::string_view name, PageDefinition changes) {
  if (name.empty()) throw LoadError("Invalid folidex page override. Requires a name");
  PageDefinition* page = lookup(pages, name);
  if (!page) throw LoadError("Attempt to override folidex page ", quote(name), " which does not exist.");

  // Takes a pointer to a member, so that one lambda serves hooks of different types. An empty hook
  // in the changes keeps the old one; an override therefore cannot remove a hook.
  const auto take = [&](auto field) {
    if (changes.*field) page->*field = std::move(changes.*field);
  };
  if (!changes.title.empty()) page->title = changes.title;
  take(&PageDefinition::get);
  take(&PageDefinition::is_in_nav);
  take(&PageDefinition::on_enter);
  take(&PageDefinition::on_leave);
  take(&PageDefinition::on_player_receive_fields);
}

std::string Folidex::get_nav_fs(const Player&, const PageContext&, const Names& nav, int current_idx) const {
  if (nav.size() < 2) return "";
  // Titles A and B with index 2 give "tabheader[0,0;folidex_nav_tabs;A,B;2;true;false]".
  // receive_fields looks for the same field name.
  return concat("tabheader[0,0;folidex_nav_tabs;", join(nav, ","), ';', current_idx, ";true;false]");
}

std::string Folidex::make_formspec(const Player& player, const PageContext& context, std::string_view content,
                                   bool show_inv, std::string_view size) const {
  // The titles come from the context as collect_tabs left them, so a context for which no form was
  // built yet gives no tab header.
  return concat(size, theme_, get_nav_fs(player, context, context.nav_titles, context.nav_idx), content,
                show_inv ? main_list_ : "");
}

void Folidex::collect_tabs(Player& player, PageContext& context) const {
  Names nav, titles;
  int current = 1;
  // Walks a copy, so that an is_in_nav hook may register a page without upsetting the loop.
  for (const PageDefinition* page : std::vector(pages_unordered)) {
    if (page->is_in_nav && !page->is_in_nav(player, context)) continue;
    nav.push_back(page->name);
    titles.push_back(page->title);
    // Taken after the push, so it counts from 1 and only over visible tabs: the third page has
    // index 2 when the second is hidden.
    if (page->name == context.page) current = static_cast<int>(nav.size());
  }
  context.nav = std::move(nav);
  context.nav_titles = std::move(titles);
  context.nav_idx = current;
}

std::string Folidex::get_formspec(Player& player, PageContext& context) const {
  collect_tabs(player, context);
  const PageDefinition* page = lookup(pages, context.page);
  if (!page) page = lookup(pages, "404");
  if (page) return page->get(player, context);

  const std::string home = get_homepage_name(player);
  // Reached only when neither the page nor "404" is registered, so here the home page itself is
  // missing.
  if (context.page == home) return "";
  context.page = home;
  if (!pages.contains(home)) throw std::runtime_error("[folidex] Invalid homepage");
  // Repeats at most once, since the home page is known to be registered by now. The tabs are
  // worked out again to mark the right one.
  return get_formspec(player, context);
}

// The reference points into contexts and must not be kept beyond the player's entry there.
PageContext& Folidex::get_or_create_context(const Player& player) {
  if (PageContext* context = lookup(contexts, player.name())) return *context;
  return contexts[player.name()] = {.page = get_homepage_name(player)};
}

void Folidex::set_context(const Player& player, PageContext context) { contexts[player.name()] = std::move(context); }

std::string Folidex::get_page(const Player& player) { return get_or_create_context(player).page; }

void Folidex::set_page(Player& player, std::string_view page_name) {
  // A copy is needed: choose_tab passes a name from the context's own nav, which is replaced when
  // the form is built.
  const std::string name(page_name);
  PageContext& context = get_or_create_context(player);
  // The page being left still sees its own name in the context; the name changes between the two
  // hooks. Setting the current page again runs both hooks too.
  if (const PageDefinition* left = lookup(pages, context.page); left && left->on_leave) left->on_leave(player, context);
  context.page = name;
  if (const PageDefinition* page = lookup(pages, name); page && page->on_enter) page->on_enter(player, context);
  set_player_inventory_formspec(player, &context);
}

void Folidex::set_player_inventory_formspec(Player& player, PageContext* context) {
  player.set_inventory_formspec(get_formspec(player, context ? *context : get_or_create_context(player)));
}

void Folidex::choose_tab(Player& player, const Names& nav, std::string_view number) {
  // Text that is no number becomes 0 and is refused like any number outside the tabs. With three
  // tabs, "3" picks nav[2] and "4" does nothing.
  const int tab = parse_int(number).value_or(0);
  if (tab > 0 && tab <= std::ssize(nav) && pages.contains(nav[tab - 1])) set_page(player, nav[tab - 1]);
}

bool Folidex::receive_fields(Player& player, std::string_view formname, const Fields& fields) {
  if (!formname.empty() || !enabled) return false;
  PageContext* context = lookup(contexts, player.name());
  // Without a context there is no page to give the fields to, so they are dropped and the player
  // gets a new form, which also creates the context.
  if (!context) {
    set_player_inventory_formspec(player);
    return false;
  }
  if (const std::string* tab = lookup(fields, "folidex_nav_tabs"); tab && context->nav) {
    choose_tab(player, *context->nav, *tab);
    return false;
  }
  const PageDefinition* page = lookup(pages, context->page);
  return page && page->on_player_receive_fields && page->on_player_receive_fields(player, *context, fields);
}

}  // namespace loam::folidex
