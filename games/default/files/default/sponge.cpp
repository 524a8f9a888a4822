// The sponge, which soaks up the water around the spot where it is placed.
#include <algorithm>

#include "builtin/game/placing.h"
#include "default/contents.h"

namespace loam::base {
namespace {

// Counted along each axis, so the sponge clears a cube of 7 by 7 by 7, which is 343 nodes, and not
// a ball.
constexpr int SOAK_RADIUS = 3;

/// River water is never soaked up.
bool is_plain_water(Node node) {
  return node.name() == "default:water_source" || node.name() == "default:water_flowing";
}

bool is_in_water(const Map& map, NodePos pos) {
  const std::string& name = map.get_node(pos).name();
  // The spot itself is matched by part of its name, so river water counts there, while the
  // neighbours must be plain water.
  return contains(name, "water_source") || contains(name, "water_flowing") ||
         std::ranges::any_of(FACE_NEIGHBOURS, [&](NodePos side) { return is_plain_water(map.get_node(pos + side)); });
}

/// Whether any water went.
bool soak_up_water(Core& core, NodePos centre, std::string_view placer) {
  bool soaked = false;
  for (int x = -SOAK_RADIUS; x <= SOAK_RADIUS; ++x)
    for (int y = -SOAK_RADIUS; y <= SOAK_RADIUS; ++y)
      for (int z = -SOAK_RADIUS; z <= SOAK_RADIUS; ++z) {
        const NodePos pos = centre + NodePos{x, y, z};
        // Protection is checked node by node: where the cube reaches into a protected area, the
        // water there stays and the rest still goes.
        if (is_plain_water(core.map.get_node(pos)) && !core.is_protected(pos, placer))
          soaked |= core.map.remove_node(pos);
      }
  return soaked;
}

HandResult place_sponge(Core& core, ItemStack stack, Object* placer, const PointedThing& pointed) {
  if (!pointed.is_node()) return stack;
  const NodePos target = pointed.above;
  if (!is_free(core.map, target) || core.is_protected(target, player_name(placer))) return stack;

  // Soaking is tried only if water is at the spot or touches it; water two nodes off does not
  // start it. It must come before set_node, which would replace water at the spot before it could
  // count. A sponge in river water with no plain water in reach stays dry.
  const bool wet = is_in_water(core.map, target) && soak_up_water(core, target, player_name(placer));
  core.map.set_node(target, wet ? "default:sponge_wet" : "default:sponge");
  stack.take_item();
  return stack;
}

}  // namespace

void register_sponges(Core& core) {
  const Groups soft = {{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 3}};
  core.register_node("default:sponge", {
                                           .description = "Sponge",
                                           .tiles = {"default_sponge.png"},
                                           .paramtype = ParamType::light,
                                           .groups = soft.with({{"flammable", 3}, {"building", 1}}),
                                           .on_place = hook(place_sponge, core),
                                       });
  // Has no placing hook, so a wet sponge soaks up nothing until cooking has turned it back into a
  // dry one.
  core.register_node("default:sponge_wet", {
                                               .description = "Wet Sponge",
                                               .tiles = {"default_sponge_wet.png"},
                                               .paramtype = ParamType::light,
                                               .groups = soft.with({{"not_in_creative_inventory", 1}}),
                                           });
}

}  // namespace loam::base
