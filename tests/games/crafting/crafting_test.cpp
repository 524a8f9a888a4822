/*
 * Checks the inventory forms players see, in survival and in creative mode, by comparing form text
 * and by submitting fields as a client would. The survival part also covers what becomes of the
 * crafting grid when a form is closed and how older chests are enlarged. The category part
 * registers its own potions, so that the lists, scrolling and search have known sizes. Settings
 * and extra items have to be in place before the first use of the core.
 */
#include "crafting/category_inventory.h"
#include "default/base.h"
#include "tests/fixture/scene.h"
#include "tests/fixture/slots.h"

namespace loam {
namespace {

using ::testing::EndsWith;

class SurvivalInventory : public Scene {
 protected:
  // Slots 1 and 8 leave a gap between them, so emptying the grid has to look past empty slots.
  void fill_grid() {
    alice->get_inventory().set_stack("craft", 1, core().stack("default:tree 3"));
    alice->get_inventory().set_stack("craft", 8, core().stack("default:dirt"));
  }
  void close(std::string_view form) { alice.client().submit(form, {{"quit", "true"}}); }
};

TEST_F(SurvivalInventory, TheFormIsExactFromTheFirstJoin) {
  // Read without a click or a wait, so joining alone must have set the form.
  EXPECT_EQ(alice->get_inventory_formspec(),
            "size[9,8.75]image_button_exit[8.4,-0.1;0.75,0.75;close.png;exit;;true;true;]"
            "background[-0.19,-0.25;9.41,9.49;crafting_formspec_inv.png]bgcolor[#080808BB;true]"
            "listcolors[#9990;#FFF7;#FFF0;#160816;#D4D2FF]image[1.5,0;2,4;crafting_player2d.png]"
            "list[detached:alice_armor;armor;0,0;1,1;]list[detached:alice_armor;armor;0,1;1,1;1]"
            "list[detached:alice_armor;armor;0,2;1,1;2]list[detached:alice_armor;armor;0,3;1,1;3]"
            "list[current_player;main;0,4.5;9,3;9]list[current_player;main;0,7.74;9,1;]"
            "list[current_player;craft;4,1;2,1;1]list[current_player;craft;4,2;2,1;4]"
            "list[current_player;craftpreview;7.05,1.54;1,1;]list[detached:split;main;7.99,3.15;1,1;]inv");
}

TEST_F(SurvivalInventory, ClosingAnyFormThrowsOutTheGrid) {
  fill_grid();
  // Fields without quit do not close a form, so the grid stays.
  alice.client().submit("", {{"other", ""}});
  EXPECT_THAT(dropped_items(), IsEmpty());

  close("main");
  EXPECT_THAT(dropped_items(), ElementsAre("default:dirt", "default:tree 3"));
  EXPECT_THAT(alice.stacks("craft"), IsEmpty());
  // The items fly 4 along +z, the way Alice faces, and 2 upwards.
  EXPECT_EQ(entities("__builtin:item")[0]->get_velocity(), (Vec3{0, 2, 4}));
}

TEST_F(SurvivalInventory, TheGridStaysWhereNothingCanSpawnAndInACreativeWorld) {
  fill_grid();
  // This is outside the bounds of the map, where no item entity can be added. Keeping the stacks
  // in the grid is what saves them from being lost.
  alice.move({40000, 0, 0});
  close("");
  EXPECT_THAT(alice.stacks("craft"), SizeIs(2));

  alice.move({0, 0, 0});
  set("creative_mode", "true");
  // The setting takes effect with the new start, and the grid has to come through it with both
  // stacks.
  restart();
  close("main");
  EXPECT_THAT(alice.stacks("craft"), SizeIs(2));
}

TEST_F(SurvivalInventory, PlainChestsGrowAndKeepTheirContents) {
  put({0, 0, 0}, "default:chest");
  inventory_at({0, 0, 0}).add_item("main", "default:dirt");
  // A little over a second lets the chest grow to 36 slots, the 9 by 4 that the form below shows.
  wait(1.1);
  EXPECT_EQ(inventory_at({0, 0, 0}).get_size("main"), 36);
  EXPECT_THAT(stacks_at({0, 0, 0}), ElementsAre("default:dirt"));

  put({5, -1, 0}, "default:chest");
  // This chest has had no time to grow. Asking for its form must bring it up to date at once, or
  // the form would show slots that do not exist.
  EXPECT_THAT(module<base::Base>().get_locked_chest_formspec({5, -1, 0}),
              HasSubstr("#D4D2FF]list[nodemeta:5,-1,0;main;0,0.5;9,4;]list[current_player;main;0,5.5;9,3;9]"));
  EXPECT_EQ(meta_at({5, -1, 0}).get_int("chest_inv_ver"), 2);
}

class CategoryTabs : public Scene {
 protected:
  // The setting and the module come first, because core() starts the world with them.
  CategoryTabs() {
    set("creative_mode", "true");
    test_module = [](Core& core) {
      for (int i = 0; i < 90; ++i) {
        // Being in a group with value 0 is enough for the brewing tab, while
        // not_in_creative_inventory at 0 does not hide an item. The nameless item has no
        // description and stays out, so the list holds 90 and not 91.
        const Groups groups = {{"brewing", 0}, {"not_in_creative_inventory", 0}};
        core.register_craftitem(concat("test:brew", i), {.description = "Potion", .groups = groups});
      }
      core.register_craftitem("test:nameless", {.groups = {{"brewing", 1}}});
    };
    core().load<crafting::CategoryInventory>("category_tabs");
    step();
  }

  /// Under a name that the inventory pages do not answer to.
  std::string press(const std::string& button, const std::string& value = "") {
    alice.client().submit("detached:creative", {{button, value}});
    return alice->get_inventory_formspec();
  }
  Names listed() { return stacks_in(core().inventories.detached("creative")); }
};

TEST_F(CategoryTabs, TheFormIsExact) {
  press("brew");
  // Builds a tab that is not selected. The brew tab is written out below, as its background
  // differs.
  const auto button = [](const char* place, const char* icon, const char* field) {
    return concat("image_button[", place, ";1,1;crafting_creative_bg_dark.png^crafting_", icon, ".png;", field, ";]");
  };
  // The second page starts its list at slot 45, after the 9 by 5 slots of the first.
  EXPECT_EQ(press("creative_next"),
            concat("size[10,9.3]image_button_exit[8.4,-0.1;0.75,0.75;close.png;exit;;true;true;]"
                   "background[-0.19,-0.25;10.5,9.87;crafting_inventory_creative.png]bgcolor[#080808BB;true]"
                   "listcolors[#9990;#FFF7;#FFF0;#160816;#D4D2FF]label[-5,-5;brew]"
                   "image[4.78,8.12;1.5,1.44;crafting_creative_active.png^[transformfy]",
                   button("-0.1,0", "creative_build", "build"), button("1.15,0", "creative_deko", "deco"),
                   button("2.415,0", "creative_mese", "mese"), button("3.693,0", "creative_rail", "rail"),
                   button("4.93,0", "creative_misc", "misc"), button("9.19,0", "creative_all", "default"),
                   "image[0,1;5,0.75;fnt_brew.png]list[current_player;main;0,7;9,1;]"
                   "list[detached:creative;main;0,1.75;9,5;45]"
                   "image_button[9.03,1.74;0.85,0.6;crafting_creative_up.png;creative_prev;]"
                   "image_button[9.03,6.15;0.85,0.6;crafting_creative_down.png;creative_next;]",
                   button("-0.1,8.28", "food", "food"), button("1.15,8.28", "creative_tool", "tools"),
                   button("2.415,8.28", "creative_sword", "combat"), button("3.693,8.28", "creative_matr", "matr"),
                   "image_button[4.93,8.28;1,1;crafting_creative_bg.png^crafting_inventory_brew.png;brew;]",
                   button("9.19,8.28", "creative_inv", "inv"),
                   "list[detached:creative_trash;main;9,7;1,1;]image[9,7;1,1;crafting_creative_trash.png]"
                   "image[9.04,3.5333333333333;0.78,1.3333333333333;crafting_slider.png]p2"));
}

TEST_F(CategoryTabs, ScrollingStopsAtBothEndsAndTheOwnInventoryKeepsTheList) {
  press("brew");
  EXPECT_THAT(press("creative_prev"), EndsWith("p1"));
  // The third press finds no further page and stays at p3.
  for (const char* page : {"p2", "p3", "p3"}) EXPECT_THAT(press("creative_next"), EndsWith(page));

  EXPECT_THAT(press("inv"), HasSubstr("list[detached:alice_armor;armor;0.98,2.7;1,1;3]"));
  // Changing tabs returns to the first page, but the 90 potions stay in the list, as the own
  // inventory has no items to put there.
  EXPECT_THAT(alice->get_inventory_formspec(), EndsWith("p1"));
  EXPECT_THAT(listed(), SizeIs(90));
}

TEST_F(CategoryTabs, ASearchShowsTheFormAgain) {
  // Capitals make no difference. The text fits brew8 and brew80 to brew89, 1 + 10 = 11, by item
  // name, since the descriptions just say "Potion".
  const std::string form = press("suche", "BREW8");
  step();
  EXPECT_THAT(listed(), SizeIs(11));
  EXPECT_THAT(form, EndsWith("field[5.3,1.3;4,0.75;suche;;]p1"));
  // The form is also sent to be shown, in addition to being stored as the inventory form.
  EXPECT_EQ(forms.back().text, form);
}

TEST_F(CategoryTabs, ItServesOnlyWhileTheSettingIsOn) {
  const std::string form = press("brew");
  // Taking an item leaves the list whole.
  alice.client().put(detached_slot("creative", 0), own_slot(alice, 0), {});
  EXPECT_THAT(listed(), SizeIs(90));

  set("creative_mode", "false");
  // No restart follows the change, so each request has to look at the setting anew. Slot 1 stays
  // empty, the trash refuses brew0, and the tab press leaves the form as it was.
  alice.client().put(detached_slot("creative", 0), own_slot(alice, 1), {});
  alice.client().put(own_slot(alice, 0), detached_slot("creative_trash", 0), {});
  EXPECT_THAT(alice.stacks(), ElementsAre("test:brew0"));
  EXPECT_EQ(press("food"), form);
}

}  // namespace
}  // namespace loam
