// A small structure, such as a tree, and the text that it is drawn in (a ".zqm" file):
//
//   # A comment.
//   size 3 3                          nodes along x and along z
//   node T default:tree force         a symbol; "force" replaces what is there, else only air is filled
//   node l default:leaves chance 60   in percent
//   layer 2 4                         repeated 2 to 4 times; "layer 2" twice, "layer" once
//   ...                               a row for each z, a symbol for each x; "." leaves the place alone
//   .T.
//   ...
//
// Layers go upward, and the first stands on the ground.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace loam::headless {

struct Schematic {
  static constexpr int MAX_SIDE = 16;
  static constexpr int MAX_HEIGHT = 64;
  static constexpr int CERTAIN = 100;

  struct Material {
    char symbol;
    std::string node;
    int chance = CERTAIN;
    bool force = false;
  };
  struct Spot {
    int x, z;
    /// An index into `materials`.
    int material;
  };
  struct Layer {
    int least_repeats = 1, most_repeats = 1;
    std::vector<Spot> spots;
  };

  int size_x = 0, size_z = 0;
  std::vector<Material> materials;
  std::vector<Layer> layers;
};

struct SchematicError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Any text is safe to pass. Throws SchematicError, which names the line.
Schematic parse_schematic(std::string_view text);
/// Throws SchematicError, which names the file too.
Schematic read_schematic(const std::string& path);

}  // namespace loam::headless
