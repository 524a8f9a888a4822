/*
 * Registers the wooden fence, a fence-shaped node that lets sunlight through, can be chopped or
 * broken by hand, and can catch fire, since the fire module acts on nodes in the group
 * `flammable`.
 */
#include "fences/fences.h"

#include "default/sounds.h"

namespace loam::fences {

void load(Core& core) {
  core.register_node("fences:fence_wood",
                     {
                         .description = "Wooden Fence",
                         .drawtype = DrawType::fencelike,
                         .tiles = {"default_wood.png"},
                         .paramtype = ParamType::light,
                         .sunlight_propagates = true,
                         .is_ground_content = false,
                         .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}, {"decorative", 1}},
                         .sounds = base::node_sound_wood_defaults(),
                     });
}

}  // namespace loam::fences
