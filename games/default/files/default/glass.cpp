// Clear and coloured glass.
#include "default/contents.h"
#include "default/sounds.h"
#include "default/stained_glass.h"

namespace loam::base {
namespace {

ItemDefinition glass(std::string_view description, std::string texture) {
  return {
      .description = std::string(description),
      .drawtype = DrawType::glasslike,
      .tiles = {std::move(texture)},
      .paramtype = ParamType::light,
      .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"building", 1}},
      .drop = "",
      .sounds = node_sound_glass_defaults(),
  };
}

}  // namespace

// The suffix goes into both the node name and the texture, so "_x" gives "default:glass_x" and
// "lucrit_pane_glass_x.png".
void Base::AddGlass(std::string_view description, std::string_view dye_group, std::string_view suffix) const {
  const std::string name = concat("default:glass", suffix);
  ItemDefinition stained = glass(description, concat("lucrit_pane_glass", suffix, ".png"));
  stained.use_texture_alpha = true;
  // The colon lets other modules add colours too.
  core.register_node(concat(':', name), std::move(stained));
  // One clear glass beside one item that is in both groups, `dye` and `dye_group`, makes one
  // coloured glass. The recipe uses the name without the leading colon, as that is the name the
  // node ends up with.
  core.register_craft(Shaped{name, {{"default:glass", concat("group:dye,", dye_group)}}});
}

void register_glass(Base& base) {
  ItemDefinition clear = glass("Glass", "default_glass.png");
  // Set on the clear pane alone; AddGlass builds its panes from the same helper without it.
  clear.sunlight_propagates = true;
  base.core.register_node("default:glass", std::move(clear));

  for (const StainedGlass& stained : STAINED_GLASSES)
    base.AddGlass(stained.description, stained.dye_group, stained.suffix);
}

}  // namespace loam::base
