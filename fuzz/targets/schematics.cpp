// Schematics: the generator relies on the bounds of one that is accepted.
#include "engine/headless/mapgen/schematic.h"
#include "fuzz/harness.h"

namespace loam {

// The handler belongs to the whole function: a schematic that is refused ends the run quietly, and
// the checks concern accepted ones only.
void fuzz(std::string_view bytes) try {
  using headless::Schematic;
  const Schematic schematic = headless::parse_schematic(bytes);
  const auto is_below = [](int value, auto limit) { return value >= 0 && value < limit; };
  int height = 0;
  for (const Schematic::Layer& layer : schematic.layers) {
    // The added 1 makes the upper limit inclusive: with at most 3 repeats, a least of 0 to 3
    // passes, while 4 or -1 fails.
    require(is_below(layer.least_repeats, layer.most_repeats + 1), "the repeats are in order");
    // Sums the most repeats of each layer, which gives the tallest form the schematic can take.
    height += layer.most_repeats;
    for (const Schematic::Spot& spot : layer.spots)
      require(is_below(spot.x, schematic.size_x) && is_below(spot.z, schematic.size_z) &&
                  is_below(spot.material, std::ssize(schematic.materials)),
              "a spot lies inside and has a material");
  }
  require(std::max(schematic.size_x, schematic.size_z) <= Schematic::MAX_SIDE && height <= Schematic::MAX_HEIGHT,
          "the size is bounded");
} catch (const headless::SchematicError&) {
}

}  // namespace loam
