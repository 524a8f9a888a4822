/*
 * Covers the tabbed inventory pages and the creative pages built on them. Fields submitted under
 * the empty form name act as clicks in the inventory, and the tests read back the stored form, the
 * detached item list and the player's stacks. The first group registers pages that note their own
 * calls, to check order and refusals. The second runs in creative mode, where search text, tab and
 * page position together decide what is listed, and also checks that these powers follow the
 * setting or the privilege.
 */
#include "creative/creative.h"

#include "tests/fixture/scene.h"
#include "tests/fixture/slots.h"

namespace loam {
namespace {

using ::testing::EndsWith;

class InventoryPages : public Scene {
 protected:
  folidex::Folidex& pages() { return module<folidex::Folidex>(); }
  std::string form() { return alice->get_inventory_formspec(); }
  void submit(const Fields& fields) { alice.client().submit("", fields); }

  // Registers a page that shows its own name and notes in seen when it is entered, left or asked
  // about fields.
  void add_page(const std::string& name) {
    using folidex::PageContext;
    // The handlers copy this function because they run long after add_page has returned.
    const auto note = [this, name](const char* what) { seen.push_back(concat(what, ' ', name)); };
    pages().register_page(name, {
                                    .title = name,
                                    .get =
                                        [this, name](Player& player, PageContext& context) {
                                          return pages().make_formspec(player, context, name, false, "");
                                        },
                                    .on_enter = [=](Player&, PageContext&) { note("enter"); },
                                    .on_leave = [=](Player&, PageContext&) { note("leave"); },
                                    .on_player_receive_fields = [=](auto&, auto&, auto&) { return note("ask"), true; },
                                });
  }

  Names seen;
};

TEST_F(InventoryPages, TabsSwitchPagesAndForgedOnesChangeNothing) {
  add_page("one");
  pages().set_page(alice.player(), "one");
  // One tab gives nothing to choose from, so the row of tabs is left out.
  EXPECT_THAT(form(), Not(HasSubstr("tabheader")));

  add_page("two");
  // Registering a page does not redraw the form a player already has.
  pages().set_player_inventory_formspec(alice.player());
  // With two tabs only 1 and 2 are valid. The others are out of range, not whole, not numbers or
  // too large for an integer, and must not even reach the page's own handler.
  for (const char* forged : {"0", "-1", "3", "1.5", "", "x", "nan", "1e300", "99999999999999999999"})
    submit({{"folidex_nav_tabs", forged}});
  submit({{"folidex_nav_tabs", "2"}});
  submit({{"button", ""}});

  // The old page is left before the new one is entered, and a valid tab press is not passed on to
  // either page.
  EXPECT_THAT(seen, ElementsAre("enter one", "leave one", "enter two", "ask two"));
  EXPECT_THAT(form(), EndsWith("tabheader[0,0;folidex_nav_tabs;one,two;2;true;false]two"));
}

TEST_F(InventoryPages, AMissingPageFallsBack) {
  pages().set_page(alice.player(), "folidex:crafting");
  EXPECT_EQ(form(), "");
  // An unknown page needs one named 404 to fall back on; without it the call throws.
  EXPECT_EQ(error_of([&] { pages().set_page(alice.player(), "gone"); }), "[folidex] Invalid homepage");

  add_page("404");
  // Replaces the get function that add_page supplied, which would have shown the name "404".
  pages().override_page("404", {.get = [](auto&, auto&) { return "not found"; }});
  pages().set_page(alice.player(), "gone");
  EXPECT_EQ(form(), "not found");
}

TEST_F(InventoryPages, APageWithoutATabIsStillShownAndARejoinStartsAtHome) {
  pages().set_page(alice.player(), "creative:nodes");
  EXPECT_THAT(form(), HasSubstr("list[detached:creative_alice;main;0,0;8,4;0]"));
  EXPECT_THAT(form(), Not(HasSubstr("tabheader")));

  add_page("one");
  add_page("two");
  pages().set_player_inventory_formspec(alice.player());
  // The shown page has no tab of its own, so the first tab is marked while the creative content
  // stays.
  EXPECT_THAT(form(), HasSubstr("tabheader[0,0;folidex_nav_tabs;one,two;1;true;false]label[5.8,4.15;"));

  alice.leave();
  alice.join();
  // The chosen page is forgotten when she leaves.
  EXPECT_EQ(pages().get_page(alice.player()), "folidex:crafting");
  EXPECT_THAT(form(), EndsWith("]inv"));
}

TEST_F(InventoryPages, BadRegistrationsAreRefused) {
  EXPECT_EQ(error_of([&] { add_page(""); }), "Invalid folidex page. Requires a name");
  EXPECT_EQ(error_of([&] { pages().register_page("a", {}); }), "Invalid folidex page. Def requires a get function.");
  EXPECT_EQ(error_of([&] { add_page("creative:all"); }),
            "Attempt to register already registered folidex page \"creative:all\"");
  EXPECT_EQ(error_of([&] { pages().override_page("a", {}); }),
            "Attempt to override folidex page \"a\" which does not exist.");
}

class CreativeMode : public InventoryPages {
 protected:
  // Set before anything uses the core, so that the world starts in creative mode.
  CreativeMode() { set("creative_mode", "true"); }

  Names listed() { return stacks_in(core().inventories.detached("creative_alice")); }
  void search(const std::string& text) { submit({{"creative_search", ""}, {"creative_filter", text}}); }
  // Presses a button and returns the list's first slot as the form gives it. The 9 is the length
  // of the text searched for, so the number begins right after it.
  std::string start_after(const std::string& button) {
    submit({{button, ""}});
    const std::string text = form();
    const size_t start = text.find(";0,0;8,4;") + 9;
    return text.substr(start, text.find(']', start) - start);
  }
};

TEST_F(CreativeMode, ThePageIsExact) {
  // The text comes back in lower case, with ; and ] escaped, as they would otherwise end the field
  // or the element. Nothing matches, which gives page 1 of 0.
  search("No;Such]");
  EXPECT_EQ(form(),
            "size[8,8.6]bgcolor[#080808BB;true]bgcolor[#080808BB;true]background[5,5;1,1;gui_formbg.png;true]"
            "tabheader[0,0;folidex_nav_tabs;All,Nodes,Tools,Items;1;true;false]"
            "label[5.8,4.15;\x1b(c@#FFFF00)1\x1b(c@#ffffff) / 0]\n"
            "\t\t\t\t\timage[4.08,4.2;0.8,0.8;creative_trash_icon.png]\n"
            "\t\t\t\t\tlistcolors[#00000069;#5A5A5A;#141318;#30434C;#FFF]\n"
            "\t\t\t\t\tlist[detached:creative_trash;main;4.02,4.1;1,1;]\n"
            "\t\t\t\t\tlistring[]\n"
            "\t\t\t\t\timage_button[5,4.05;0.8,0.8;creative_prev_icon.png;creative_prev;]\n"
            "\t\t\t\t\timage_button[7.2,4.05;0.8,0.8;creative_next_icon.png;creative_next;]\n"
            "\t\t\t\t\timage_button[2.63,4.05;0.8,0.8;creative_search_icon.png;creative_search;]\n"
            "\t\t\t\t\timage_button[3.25,4.05;0.8,0.8;creative_clear_icon.png;creative_clear;]\n\t\t\t\t"
            "tooltip[creative_search;Search]tooltip[creative_clear;Reset]tooltip[creative_prev;Previous page]"
            "tooltip[creative_next;Next page]listring[current_player;main]field_close_on_enter[creative_filter;false]"
            "field[0.3,4.2;2.8,1.2;creative_filter;;no\\;such\\]]listring[detached:creative_alice;main]"
            "list[detached:creative_alice;main;0,0;8,4;0]listcolors[#00000069;#5A5A5A;#141318;#30434C;#FFF]"
            "\t\tlist[current_player;main;0,4.7;8,1;]\n\t\tlist[current_player;main;0,5.85;8,3;8]\n\t");
}

TEST_F(CreativeMode, ASearchListsTheClosestMatchFirstWithinTheTab) {
  submit({{"key_enter_field", "creative_filter"}, {"creative_filter", "STONE"}});
  EXPECT_EQ(listed().front(), "default:stone");
  // The item name does not contain the word, so the search must look at more than names.
  EXPECT_THAT(listed(), Contains("default:cobble"));

  // The search text stays in force when the tab changes.
  submit({{"folidex_nav_tabs", "3"}});
  EXPECT_THAT(listed(), Contains("default:pick_stone"));
  EXPECT_THAT(listed(), Not(Contains("default:stone")));

  // A search without its text field clears the filter, so a steel pick is listed again.
  submit({{"creative_search", ""}});
  EXPECT_THAT(listed(), Contains("default:pick_steel"));
  submit({{"folidex_nav_tabs", "2"}});
  search("beds:");
  // The top half of the bed is not offered, though its name matches as well.
  EXPECT_THAT(listed(), ElementsAre("beds:bed_bottom"));
}

TEST_F(CreativeMode, PagingWrapsAround) {
  test_module = [](Core& core) {
    // A page holds 8 by 4 = 32 slots, so 70 items begin pages at 0, 32 and 64. The 64 named "Quux
    // round" fill exactly two.
    for (int i = 0; i < 70; ++i)
      core.register_craftitem(concat("test:token", i), {.description = i < 64 ? "Quux round" : "Quux"});
  };
  search("quux");
  // Going back from the first page leads to the last.
  EXPECT_EQ(start_after("creative_prev"), "64");
  EXPECT_EQ(start_after("creative_prev"), "32");
  EXPECT_EQ(start_after("creative_next"), "64");
  EXPECT_EQ(start_after("creative_next"), "0");

  search("quux round");
  // With 64 matches the last page starts at 32; a start of 64 would show an empty page.
  EXPECT_EQ(start_after("creative_prev"), "32");
  EXPECT_EQ(start_after("creative_clear"), "0");
}

TEST_F(CreativeMode, ItemsComeWithoutLimitAndGoIntoTheTrash) {
  search("stone");
  // Each move brings one item, and the source slot does not run out.
  for (int i = 0; i < 3; ++i) alice.client().put(detached_slot("creative_alice", 0), own_slot(alice, 0), {});
  EXPECT_THAT(alice.stacks(), ElementsAre("default:stone 3"));
  EXPECT_THAT(log, Contains("action: alice takes default:stone from creative inventory"));
  EXPECT_TRUE(bob.client().put(detached_slot("creative_alice", 0), own_slot(bob, 0), {}));

  // The creative list takes nothing back. The trash does, and keeps nothing itself.
  alice.client().put(own_slot(alice, 0), detached_slot("creative_alice", 0), {});
  EXPECT_THAT(alice.stacks(), ElementsAre("default:stone 3"));
  alice.client().put(own_slot(alice, 0), detached_slot("creative_trash", 0), {});
  EXPECT_THAT(alice.stacks(), IsEmpty());
  EXPECT_THAT(stacks_in(core().inventories.detached("creative_trash")), IsEmpty());
}

TEST_F(CreativeMode, TheHandDigsStoneAndItsDropIsCollectedOnce) {
  fill({0, 0, 0}, {1, 0, 0}, "default:stone");
  alice.dig({0, 0, 0});
  alice.dig({1, 0, 0});
  EXPECT_EQ(name_at({1, 0, 0}), "air");
  // Two stones were dug but one cobble is held: a drop the player already carries is not added
  // again, nor does it fall to the ground.
  EXPECT_THAT(alice.stacks(), ElementsAre("default:cobble"));
  EXPECT_THAT(dropped_items(), IsEmpty());
}

TEST_F(CreativeMode, ThePrivilegeComesAndGoesInASurvivalWorld) {
  set("creative_mode", "false");
  // Bob needs this privilege before his /grant is accepted.
  bob.grant("privs");
  bob.say("/grant alice creative");
  step();
  EXPECT_THAT(form(), HasSubstr("All,Nodes,Tools,Items;1"));
  alice.place("default:dirt 2", {0, 0, 0});
  alice.dig({0, 0, 0});
  // Placing used up none of the dirt, and digging it added none, since she already carries some.
  EXPECT_THAT(alice.stacks(), ElementsAre("default:dirt 2"));
  EXPECT_THAT(dropped_items(), IsEmpty());

  bob.say("/revoke alice creative");
  step();
  EXPECT_THAT(form(), EndsWith("]inv"));
  // The list still exists after the privilege is gone, so taking from it has to be refused by
  // itself.
  alice.client().put(detached_slot("creative_alice", 0), own_slot(alice, 1), {});
  alice.place("default:dirt 2", {0, 0, 0});
  // Placing costs an item again: one of two is left, and slot 1 stayed empty.
  EXPECT_THAT(alice.stacks(), ElementsAre("default:dirt"));
}

}  // namespace
}  // namespace loam
