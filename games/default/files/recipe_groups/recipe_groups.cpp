/*
 * Puts a few basic items, and the stained glass dyes that are registered, into groups.
 */
#include "recipe_groups/recipe_groups.h"

#include "default/stained_glass.h"

namespace loam::recipe_groups {

void load(Core& core) {
  core.add_group("default:stick", {{"stick", 1}});
  core.add_group("default:steel_ingot", {{"iron", 1}});
  core.add_group("default:coal_lump", {{"coal", 1}});

  // A dye that is not registered is skipped, so its group may stay empty.
  for (const base::StainedGlass& glass : base::STAINED_GLASSES)
    if (core.registered_items().find(glass.dye)) core.add_group(glass.dye, {{glass.dye_group, 1}});
}

}  // namespace loam::recipe_groups
