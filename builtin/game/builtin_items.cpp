// The items that exist in every world.
#include "builtin/game/register.h"

namespace loam {
namespace {

/// What "air" and "ignore" have in common.
ItemDefinition nothingness(const char* description, const char* image) {
  // Players can neither bump into, point at nor dig such a node, and building replaces it.
  return {
      .description = description,
      .drawtype = DrawType::airlike,
      .inventory_image = image,
      .wield_image = image,
      .walkable = false,
      .pointable = false,
      .diggable = false,
      .buildable_to = true,
      .air_equivalent = true,
      .groups = {{"not_in_creative_inventory", 1}},
      .drop = "",
  };
}

}  // namespace

// Registers the fallback for unknown items, the two empty nodes and the bare hand. The hand's
// damage is fixed at this moment: 5 against "fleshy" where creative_mode is on, otherwise 1, and a
// later change of the setting does not alter the number already stored.
void Registry::register_builtin_items() {
  // Its hooks are the actions as they are now, whatever replaces them later.
  register_item(":unknown",
                {
                    .description = "Unknown Item",
                    .inventory_image = "unknown_item.png",
                    .groups = {{"not_in_creative_inventory", 1}},
                    .on_place =
                        [place = actions_.item_place](ItemStack stack, Object* placer, const PointedThing& pointed) {
                          // The action takes a fourth argument and returns more than the hook may
                          // pass on, so this adapter supplies nullopt and keeps just the stack.
                          return place(std::move(stack), placer, pointed, std::nullopt).stack;
                        },
                    .on_secondary_use = actions_.item_secondary_use,
                    .on_drop = actions_.item_drop,
                });

  // Air adds to the common base that light passes through it and liquids may flow in.
  ItemDefinition air = nothingness("Air", "blank.png");
  air.paramtype = ParamType::light;
  air.sunlight_propagates = true;
  air.floodable = true;
  register_node(":air", std::move(air));
  // Takes the common base unchanged, so it gets none of the light and flooding settings given to
  // air.
  register_node(":ignore", nothingness("Ignore", "ignore.png"));

  // The hand.
  register_item(":", {
                         .wield_image = "blank.png",
                         .tool_capabilities =
                             ToolCapabilities{
                                 .full_punch_interval = 0.5,
                                 .damage_groups = {{"fleshy", environment_.settings.is_on("creative_mode") ? 5 : 1}},
                             },
                         .groups = {{"not_in_creative_inventory", 1}},
                     });
}

}  // namespace loam
