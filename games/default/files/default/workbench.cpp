// The workbench shows a player the whole of their own crafting grid.
#include "default/contents.h"
#include "default/form_parts.h"
#include "default/split_inventory.h"

namespace loam::base {
namespace {

/// The last three characters mark it as a form with a crafting grid.
std::string workbench_form() {
  // The grid and its preview are lists of the current player, not of the node, so the workbench
  // itself stores nothing and several players can use one at once without sharing items. The
  // "detached:split" slot relies on the inventory that register_workbench creates.
  return concat("size[9,8.75]", EXIT_BUTTON, "background[-0.19,-0.25;9.41,9.49;formspec_workbench.png]",
                PAINTED_FORM_COLORS, "list[detached:split;main;8,3.15;1,1;]", PLAYER_INVENTORY_ROWS,
                "list[current_player;craft;2,0.5;3,3;]", "list[current_player;craftpreview;6.05,1.5;1,1;]", "wob");
}

// The position is ignored because the form doesn't depend on which workbench was clicked.
HandResult show_workbench(Core& core, NodePos, Node, Object* clicker, ItemStack, const PointedThing&) {
  core.players.show_formspec(player_name(clicker), "main", workbench_form());
  return {};
}

}  // namespace

void register_workbench(Core& core) {
  const Tile top = "workbench_top.png", side = "workbench_side.png", front = "workbench_front.png";
  core.register_node("default:workbench",
                     {
                         .description = "Workbench",
                         .tiles = {top, top, side, side, front, front},
                         .paramtype = ParamType::light,
                         .paramtype2 = ParamType2::facedir,
                         .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}},
                         .on_rightclick = hook(show_workbench, core),
                     });
  // Four planks in a square; the group lets species be mixed.
  core.register_craft(Shaped{"default:workbench", {{"group:wood", "group:wood"}, {"group:wood", "group:wood"}}});
  // Needed by the form's single "split" slot, which would otherwise name an inventory that doesn't
  // exist.
  create_split_inventory(core);
}

}  // namespace loam::base
