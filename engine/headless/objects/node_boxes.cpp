#include "engine/headless/objects/node_boxes.h"

namespace loam::headless {
namespace {

constexpr int FACEDIR_BITS = 31;
constexpr int WALLMOUNTED_BITS = 7;

/// The low two bits of a facedir are quarter turns about the vertical; the rest say where the top then points.
Vec3 turned(Vec3 point, int facedir) {
  for (int turn = 0; turn < facedir % 4; ++turn) point = {point.z, point.y, -point.x};
  const auto [x, y, z] = point;
  switch (facedir / 4) {
    case 1: return {x, -z, y};
    case 2: return {x, z, -y};
    case 3: return {y, -x, z};
    case 4: return {-y, x, z};
    case 5: return {-x, -y, z};
    default: return point;
  }
}

Box turned(const Box& box, int facedir) {
  const auto [min, max] = vector::sort(turned(box.min, facedir), turned(box.max, facedir));
  return {min, max};
}

/// `wall` counts +y, -y, +x, -x, +z, -z. The side box is given for the wall at -x.
Box mounted(const NodeBox& shape, int wall) {
  switch (wall) {
    case 0: return shape.wall_top;
    case 2: return turned(shape.wall_side, 2);
    case 3: return shape.wall_side;
    case 4: return turned(shape.wall_side, 1);
    case 5: return turned(shape.wall_side, 3);
    default: return shape.wall_bottom;
  }
}

}  // namespace

SmallVector<Box, 8> node_boxes(const ItemDefinition& node, int param2) {
  SmallVector<Box, 8> boxes;
  if (node.node_box.type == NodeBox::Type::wallmounted) {
    boxes.push_back(mounted(node.node_box, param2 & WALLMOUNTED_BITS));
    return boxes;
  }
  const bool turns = node.paramtype2 == ParamType2::facedir || node.paramtype2 == ParamType2::colorfacedir;
  for (const Box& box : node.node_box.fixed) boxes.push_back(turned(box, turns ? param2 & FACEDIR_BITS : 0));
  return boxes;
}

}  // namespace loam::headless
