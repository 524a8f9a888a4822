// Wearing a tool out, audibly.
#pragma once

#include "engine/api/effects.h"
#include "engine/api/item_definition.h"

namespace loam {

/// Adds wear. A tool that this uses up plays its `breaks` sound at `pos`.
inline void wear_tool(Effects& effects, ItemStack& tool, int wear, Vec3 pos) {
  const ItemDefinition* item = tool.definition();
  tool.add_wear(wear);
  if (item && tool.empty() && !item->sound.breaks.empty())
    effects.sound_play(item->sound.breaks, {.pos = pos, .gain = 0.5});
}

}  // namespace loam
