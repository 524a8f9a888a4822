// The built-in layer with a handful of plain nodes, for tests of the map.
#pragma once

#include "engine/headless/map/voxel_map.h"
#include "engine/headless/world.h"
#include "tests/fixture/scene.h"

namespace loam {

class MapScene : public Scene {
 protected:
  MapScene() {
    loads_game = false;
    // Runs whenever a world registers its content, and reads more_content only then. A test can
    // therefore set, change or clear it before the first start or between restarts.
    test_module = [this](Core& core) {
      core.register_node("test:stone", {});
      core.register_node("test:glass", {.paramtype = ParamType::light, .sunlight_propagates = true});
      core.register_node("test:plant", {.paramtype = ParamType::light, .walkable = false, .floodable = true});
      core.register_node("test:torch", {.paramtype = ParamType::light, .light_source = 13, .walkable = false});
      // Most tests leave it empty, and calling an empty std::function throws.
      if (more_content) more_content(core);
    };
  }

  headless::VoxelMap& map() { return world().map(); }
  const NodeSet& nodes(const char* name) { return core().content.node_set({name}); }

  std::function<void(Core&)> more_content;
};

}  // namespace loam
