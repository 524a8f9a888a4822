// Lights, furnishings, and blocks that are one of a kind.
#include "default/contents.h"
#include "default/sounds.h"

namespace loam::base {
namespace {

void register_lights(Core& core) {
  const std::string torch = "default_torch_on_floor.png";
  // What the pointer can hit, one box for each way of mounting: down from the ceiling, up from the
  // floor, or against the wall at -0.5 on x. The boxes are wider than the drawn post, which makes
  // the thin torch easier to aim at.
  const NodeBox torch_outline = {
      .type = NodeBox::Type::wallmounted,
      .wall_top = {-0.1, -0.1, -0.1, 0.1, 0.5, 0.1},
      .wall_bottom = {-0.1, -0.5, -0.1, 0.1, 0.1, 0.1},
      .wall_side = {-0.5, -0.3, -0.1, -0.2, 0.3, 0.1},
  };
  // The drawn post is 2/16 wide and 10/16 high, from -0.5 to 1/8. Players walk through it, and
  // attached_node makes it drop when the node that holds it goes.
  core.register_node(
      "default:torch",
      {
          .drawtype = DrawType::nodebox,
          .tiles = {"default_torch_on_floor_top.png", "default_torch_on_floor_bottom.png", torch, torch, torch, torch},
          .inventory_image = torch,
          .wield_image = torch,
          .paramtype = ParamType::light,
          .paramtype2 = ParamType2::wallmounted,
          .sunlight_propagates = true,
          .light_source = Base::LIGHT_MAX - 1,
          .node_box = fixed_box({-1. / 16, -0.5, -1. / 16, 1. / 16, 1. / 8, 1. / 16}),
          .selection_box = torch_outline,
          .is_ground_content = false,
          .walkable = false,
          .groups = {{"choppy", 2}, {"dig_immediate", 3}, {"flammable", 1}, {"attached_node", 1}},
          .sounds = node_sound_defaults(),
          .legacy_wallmounted = true,
      });

  // Gives a drop entry of one stack, such as "default:glowstone_dust 9".
  const auto dust = [](int count) { return Names{concat("default:glowstone_dust ", count)}; };
  // Drops are tried from the top, each number being a one in that many chance, and max_items stops
  // at the first hit. Nine dust thus falls in 5 of 35 cases, six in 6, and four, three and two in
  // 8 each. The last entry has no number and catches the rest, so it must stay last; moved up, it
  // would hide those after it.
  core.register_node(
      "default:glowstone",
      {
          .description = "Glowstone",
          .tiles = {"default_glowstone.png"},
          .light_source = 12,
          .groups = {{"cracky", 3}, {"building", 1}},
          .drop =
              DropTable{.max_items = 1, .items = {{dust(9), 7}, {dust(6), 5}, {dust(4), 3}, {dust(3), 2}, {dust(2)}}},
      });
}

void register_furnishings(Core& core) {
  // Three tiles serve six faces: top, bottom, and the last one for the four sides.
  core.register_node("default:bookshelf",
                     {
                         .description = "Bookshelf",
                         .tiles = {"default_wood.png", "default_wood.png", "default_bookshelf.png"},
                         .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}, {"building", 1}},
                         .sounds = node_sound_wood_defaults(),
                     });
  // Climbing needs both flags: not walkable lets the player move into the node, climbable lets him
  // go up and down there. The selection box names just its type and takes its measures from the
  // defaults of NodeBox.
  core.register_node("default:ladder",
                     {
                         .description = "Ladder",
                         .drawtype = DrawType::signlike,
                         .tiles = {"default_ladder.png"},
                         .inventory_image = "default_ladder.png",
                         .wield_image = "default_ladder.png",
                         .paramtype = ParamType::light,
                         .paramtype2 = ParamType2::wallmounted,
                         .selection_box = NodeBox{.type = NodeBox::Type::wallmounted},
                         .walkable = false,
                         .climbable = true,
                         .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 2}, {"decorative", 1}},
                         .sounds = node_sound_wood_defaults(),
                         .legacy_wallmounted = true,
                     });
}

void register_oddities(Core& core) {
  // The small box, half a node wide, sits inside the full one and shows through the translucent
  // texture. The groups work together: bouncy throws the player back up, disable_jump keeps him
  // from jumping off, and -100 percent takes away the whole damage of a fall.
  core.register_node(
      "default:slimeblock",
      {
          .description = "Slime Block",
          .drawtype = DrawType::nodebox,
          .tiles = {"default_slimeblock.png"},
          .use_texture_alpha = true,
          .paramtype = ParamType::light,
          .sunlight_propagates = true,
          .node_box = fixed_boxes({{-0.25, -0.25, -0.25, 0.25, 0.25, 0.25}, {-0.5, -0.5, -0.5, 0.5, 0.5, 0.5}}),
          .groups = {{"oddly_breakable_by_hand", 3},
                     {"dig_immediate", 2},
                     {"bouncy", 70},
                     {"disable_jump", 1},
                     {"fall_damage_add_percent", -100},
                     {"building", 1}},
      });
  // Carries none of the digging groups that the other nodes here have, and its one group keeps it
  // out of the creative inventory.
  core.register_node("default:cloud", {
                                          .description = "Cloud",
                                          .tiles = {"default_cloud.png"},
                                          .is_ground_content = false,
                                          .groups = {{"not_in_creative_inventory", 1}},
                                          .sounds = node_sound_defaults(),
                                      });
}

}  // namespace

// Registers the three sets; none of them reads what another has registered, so their order is
// free.
void register_special_nodes(Core& core) {
  register_lights(core);
  register_furnishings(core);
  register_oddities(core);
}

}  // namespace loam::base
