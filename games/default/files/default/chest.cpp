// Chests. Two side by side are the halves of a large chest: each keeps its own list, and its form shows both.
//
// A chest changes its kind by swap_node, so that its contents stay and no hook pairs it anew.
#include "default/contents.h"
#include "default/form_parts.h"
#include "default/sounds.h"
#include "default/spill.h"
#include "support/position_text.h"

namespace loam::base {
namespace {

// Three rows of nine, the same as the 9 by 3 list elements in the forms below. Change them
// together.
constexpr int CHEST_SLOTS = 9 * 3;
constexpr std::string_view PLAIN = "default:chest", LEFT_HALF = "default:chest_left",
                           RIGHT_HALF = "default:chest_right";

/// The step from a right half to its left half, by their facing.
constexpr NodePos TOWARD_LEFT_HALF[] = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};
// Sits at x 9, to the right of the nine slot columns. A right half that becomes a plain chest
// again gets this one.
constexpr std::string_view OUTER_EXIT_BUTTON = "image_button_exit[9,0;1,1;close.png;exit;;true;true;]";

// The facings 0 to 3 stand upright; higher ones lie on a side or upside down. This is also the
// bounds check for indexing TOWARD_LEFT_HALF, so call it before any lookup there.
bool is_upright(Node chest) { return chest.param2 < std::size(TOWARD_LEFT_HALF); }

// Halves have names of their own and fail this test, so a third chest never joins a pair. The
// facing is not compared, as pair_up turns both chests to the facing of the new one.
bool can_pair(Node node) { return node.name() == PLAIN && is_upright(node); }

// The player's list is shown in two parts: slots from index 9 on in three rows, and under them the
// first nine, the hotbar.
void label_single(MetaRef meta, std::string_view exit_button) {
  meta.set_string("infotext", "Chest");
  meta.set_string("formspec", concat("size[9,8.5]", exit_button,
                                     "list[current_name;main;0,0;9,3;]"
                                     "list[current_player;main;0,4;9,3;9]"
                                     "list[current_player;main;0,7.5;9,1;]"));
}

// `upper_rows` and `lower_rows` are inventory locations, each with a "main" list of its own. The
// form joins two lists that stay separate.
void label_half(MetaRef meta, std::string_view upper_rows, std::string_view lower_rows) {
  meta.set_string("infotext", "Large Chest");
  meta.set_string("formspec",
                  concat("size[9,11.5]", EXIT_BUTTON, "list[", upper_rows, ";main;0,0;9,3;]list[", lower_rows,
                         ";main;0,3;9,3;]"
                         "list[current_player;main;0,7;9,3;9]"
                         "list[current_player;main;0,10.5;9,1;]"));
}

// Both forms show the left half's list on top, so the large chest looks the same whichever half is
// opened. Each half calls itself "current_name" and its partner by absolute position.
void pair_up(Map& map, NodePos left, NodePos right, int facing) {
  map.swap_node(left, LEFT_HALF, facing);
  map.swap_node(right, RIGHT_HALF, facing);
  label_half(map.get_meta(left), "current_name", node_location(right));
  label_half(map.get_meta(right), node_location(left), "current_name");
}

// The list and the single form are set up before any neighbour is looked at, so a chest that finds
// no partner is already complete. Pairing then only replaces the form.
void construct_chest(Map& map, NodePos pos) {
  map.get_inventory(pos).set_size("main", CHEST_SLOTS);
  label_single(map.get_meta(pos), EXIT_BUTTON);

  const Node chest = map.get_node(pos);
  if (!is_upright(chest)) return;
  // With facing 0 the step is -1 along x. A chest placed at x 5 first tries x 4 and becomes the
  // right half, then x 6 and becomes the left half. With plain chests on both sides, the first
  // wins.
  const NodePos step = TOWARD_LEFT_HALF[chest.param2];
  if (can_pair(map.get_node(pos + step)))
    pair_up(map, pos + step, pos, chest.param2);
  else if (can_pair(map.get_node(pos - step)))
    pair_up(map, pos, pos - step, chest.param2);
}

/// Turns the partner of a half that is about to go back into a plain chest.
void unpair(Map& map, NodePos pos) {
  const Node half = map.get_node(pos);
  if (!is_upright(half)) return;
  const bool is_left = half.name() == LEFT_HALF;
  const NodePos step = TOWARD_LEFT_HALF[half.param2];
  // The table leads from right to left, so a left half finds its partner against the step.
  const NodePos beside = is_left ? pos - step : pos + step;
  const Node partner = map.get_node(beside);
  // Without this check, whatever else stands there would be turned into a chest.
  if (partner.name() != (is_left ? RIGHT_HALF : LEFT_HALF)) return;

  map.swap_node(beside, PLAIN, partner.param2);
  label_single(map.get_meta(beside), is_left ? EXIT_BUTTON : OUTER_EXIT_BUTTON);
}

// The caller gives what sets its kind apart; the fields common to plain chests and halves are
// filled in here.
void register_chest(Core& core, std::string_view name, ItemDefinition&& chest) {
  const auto log_as = [&core](const char* deed) {
    // The `const auto&` lets one lambda serve the move, put and take hooks, whose second arguments
    // may differ in type. It keeps `deed` as a bare pointer, so pass string literals.
    return [&core, deed](NodePos pos, const auto&, Player& player) {
      core.log(LogLevel::action, player.name(), deed, pos_to_string(pos));
    };
  };
  chest.paramtype2 = ParamType2::facedir;
  chest.groups = chest.groups.with({{"choppy", 2}, {"oddly_breakable_by_hand", 2}});
  chest.sounds = node_sound_wood_defaults();
  chest.after_dig_node = hook(spill_inventory, core);
  chest.on_metadata_inventory_move = log_as(" moves stuff in chest at ");
  chest.on_metadata_inventory_put = log_as(" moves stuff to chest at ");
  chest.on_metadata_inventory_take = log_as(" takes stuff from chest at ");
  core.register_node(name, std::move(chest));
}

// A half has no `on_construct`, since pair_up swaps it in over a plain chest that already has its
// list. It drops the plain chest, which can pair anew wherever it is placed.
void register_half(Core& core, std::string_view name, std::vector<Tile> tiles) {
  register_chest(core, name,
                 {
                     .tiles = std::move(tiles),
                     .groups = {{"not_in_creative_inventory", 1}},
                     .drop = std::string(PLAIN),
                     .on_destruct = hook(unpair, core.map),
                 });
}

}  // namespace

void register_chests(Core& core) {
  const std::string top = "default_chest_top.png", side = "default_chest_side.png";
  register_chest(core, PLAIN,
                 {
                     .description = "Chest",
                     .tiles = {top, top, side, side, side, "default_chest_front.png"},
                     .groups = {{"decorative", 1}},
                     .legacy_facedir_simple = true,
                     .on_construct = hook(construct_chest, core.map),
                 });

  const std::string lid = "default_chest_top_big.png", back = "default_chest_side_big.png",
                    front = "default_chest_front_big.png";
  // Flips a texture left to right, so that one image serves both halves.
  const auto mirrored = [](const std::string& texture) { return texture + "^[transformFX"; };
  // Tiles run top, bottom, right, left, back, front. The back is seen from behind, where the
  // halves change sides, so here it is the left half that mirrors it.
  register_half(core, LEFT_HALF, {lid, lid, side, side, mirrored(back), front});
  register_half(core, RIGHT_HALF, {mirrored(lid), mirrored(lid), side, side, back, mirrored(front)});
}

}  // namespace loam::base
