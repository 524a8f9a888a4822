/*
 * Registers stairs and a slab as nodeboxes cut from blocks that already exist, each with a recipe
 * that makes it from its block. `load` names the cuts, the stair and slab helpers choose the boxes
 * and the recipe, and both leave the node itself to `register_cut`. The block has to be registered
 * first, since its tiles, sounds and some of its groups are read from it.
 */
#include "stairs/stairs.h"

namespace loam::stairs {
namespace {

// Boxes are measured in nodes from the centre of the cell, lowest corner first. This one fills the
// lower half; the step adds the upper quarter on the +z side, so that a stair fills 3/4 of its
// cell.
constexpr Box LOWER_HALF = {-0.5, -0.5, -0.5, 0.5, 0, 0.5};
constexpr Box UPPER_STEP = {-0.5, 0, 0, 0.5, 0.5, 0.5};

/// It looks, sounds and digs like the block that it is cut from, but stands for that in no recipe.
void register_cut(Core& core, std::string_view name, const char* description, std::string_view block, NodeBox shape) {
  const ItemDefinition* whole = core.registered_nodes().find(block);
  if (!whole) throw LoadError("Cannot cut ", name, " from ", block, ", which is not registered");

  Groups groups = {{"building", 1}};
  // Groups are picked by name, not copied whole: a block with cracky 3 and stone 1 gives a cut
  // with building 1 and cracky 3.
  for (const char* group : {"cracky", "crumbly", "level"})
    if (whole->groups.has(group)) groups.set(group, whole->groups.value(group));

  core.register_node(name, {
                               .description = description,
                               .drawtype = DrawType::nodebox,
                               .tiles = whole->tiles,
                               .paramtype = ParamType::light,
                               .paramtype2 = ParamType2::facedir,
                               .node_box = std::move(shape),
                               .is_ground_content = false,
                               .groups = groups,
                               .sounds = whole->sounds,
                           });
}

void register_stair(Core& core, std::string_view name, const char* description, const std::string& block) {
  register_cut(core, name, description, block, fixed_boxes({LOWER_HALF, UPPER_STEP}));
  // The empty names keep the staircase shape: 1 + 2 + 3 = 6 blocks make 4 stairs.
  core.register_craft(Shaped{concat(name, " 4"), {{block, "", ""}, {block, block, ""}, {block, block, block}}});
}

void register_slab(Core& core, std::string_view name, const char* description, const std::string& block) {
  register_cut(core, name, description, block, fixed_box(LOWER_HALF));
  // One row of 3 blocks makes 6 slabs, so a slab costs half a block, which is also what it fills.
  core.register_craft(Shaped{concat(name, " 6"), {Names(3, block)}});
}

}  // namespace

void load(Core& core) {
  register_stair(core, "stairs:stair_cobble", "Cobblestone Stair", "default:cobble");
  register_stair(core, "stairs:stair_sandstone", "Sandstone Stair", "default:sandstone");
  register_slab(core, "stairs:slab_quartzblock", "Quartz Slab", "default:quartz_block");
}

}  // namespace loam::stairs
