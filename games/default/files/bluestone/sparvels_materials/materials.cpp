#include "bluestone/sparvels_materials/materials.h"

namespace loam::sparvels_materials {

void load(Core& core) {
  // The base module has the recipe that makes it from a wire.
  core.register_craftitem(":default:bluestone_dust", {
                                                         .description = "Bluestone Dust",
                                                         .inventory_image = "default_bluestone_dust.png",
                                                         .groups = {{"materials", 1}},
                                                     });
  core.register_craftitem("sparvels_materials:glue", {
                                                         .description = "Glue",
                                                         .inventory_image = "sparvels_glue.png",
                                                         .groups = {{"materials", 1}},
                                                     });
  core.register_craft(Cooking{.output = "sparvels_materials:glue 2", .recipe = "group:sapling"});
}

}  // namespace loam::sparvels_materials
