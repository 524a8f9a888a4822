// How nodes look and sound. The rules only pass these on, but for the boxes, which bodies collide with.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/vector.h"

namespace loam {

enum class DrawType {
  normal,
  airlike,
  liquid,
  flowingliquid,
  glasslike,
  allfaces_optional,
  signlike,
  plantlike,
  firelike,
  fencelike,
  raillike,
  nodebox,
};

/// A strip of frames, one above the other.
struct TileAnimation {
  int aspect_w = 16;
  int aspect_h = 16;
  /// Seconds for one loop.
  double length = 1;
};

struct TileOptions {
  std::optional<TileAnimation> animation;
  bool backface_culling = true;
  bool tileable_vertical = true;
};

/// The texture of one face. Usually written as its name alone.
struct Tile : TileOptions {
  Tile(const char* name) : name(name) {}
  Tile(std::string name, TileOptions options = {}) : TileOptions(options), name(std::move(name)) {}

  std::string name;
};

struct Color {
  int a = 0, r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};

/// A node's shape, around its centre.
struct NodeBox {
  enum class Type { regular, fixed, wallmounted };

  Type type = Type::regular;
  std::vector<Box> fixed;
  Box wall_top = {-0.5, 7. / 16, -0.5, 0.5, 0.5, 0.5};
  Box wall_bottom = {-0.5, -0.5, -0.5, 0.5, -7. / 16, 0.5};
  Box wall_side = {-0.5, -0.5, -0.5, -7. / 16, 0.5, 0.5};
};

inline NodeBox fixed_boxes(std::vector<Box> boxes) { return {.type = NodeBox::Type::fixed, .fixed = std::move(boxes)}; }
inline NodeBox fixed_box(Box box) { return fixed_boxes(std::vector<Box>(1, box)); }

struct Sound {
  /// "" is silence.
  std::string name;
  double gain = 1;
  bool operator==(const Sound&) const = default;
};

struct NodeSounds {
  std::optional<Sound> footstep, dig, dug, place, fall;
};

struct ToolSounds {
  /// Played when the tool wears out.
  std::string breaks;
};

}  // namespace loam
