// Rails, and the geometry of the track that carts follow.
//
// All that a cart needs to know of a rail is in the rail's metadata, which can be read where nothing is loaded:
//   "contype"       "junction"; or "section", whose next nodes are its "junctions", the far ends of a straight run
//   "connections"   the rails next to it, as a serialized list of positions
//   "rotations"     the order in which to try ways on, where it is not the default one
//   "acceleration"  where it is not that of the slope
// The rails of this module are all junctions, and set neither of the last two.
#pragma once

#include "builtin/core.h"

namespace loam::rails {

/// Along the track, in nodes a second and second.
inline constexpr double ACCELERATION_FLAT = -0.05, ACCELERATION_UP = -2, ACCELERATION_DOWN = 2;

/// Letters for forward, left and right.
inline constexpr std::string_view DEFAULT_ROTATIONS = "FLR";

bool is_railnode(const Map& map, NodePos pos);
/// The positions under a metadata key; none when they cannot be read.
std::vector<Vec3> get_positions(const MetaRef& meta, std::string_view key);
std::vector<Vec3> get_connections(Map& map, NodePos pos);
std::optional<double> get_acceleration(Map& map, NodePos pos);

/// The largest difference along an axis, so that a step up a slope counts as 1.
double get_distance(Vec3 a, Vec3 b);
/// -1, 0 or 1 along each axis.
Vec3 get_direction(Vec3 to, Vec3 from);
/// The horizontal directions to try from a heading, in a rotation order. None for a cart that heads nowhere.
std::vector<Vec3> get_rotations(std::string_view order, Vec3 heading);

void load(Core& core);

}  // namespace loam::rails
