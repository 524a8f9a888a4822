// Directions, and the facing values and colours that a node keeps in its param2.
#pragma once

#include <optional>

#include "engine/api/item_definition.h"

namespace loam {

/// 0 to 3; with `is6d`, also the rotations that face up and down.
int dir_to_facedir(Vec3 dir, bool is6d = false);
/// Nothing for a value that names no rotation.
std::optional<NodePos> facedir_to_dir(int facedir);

/// The direction is that from the node to the surface it hangs on.
int dir_to_wallmounted(Vec3 dir);
std::optional<NodePos> wallmounted_to_dir(int wallmounted);

double dir_to_yaw(Vec3 dir);
Vec3 yaw_to_dir(double yaw);

bool is_wallmounted(ParamType2 paramtype2);
bool is_colored_paramtype(ParamType2 paramtype2);
/// The colour bits of `param2`, left in their place. Nothing when the type has no colour.
std::optional<int> strip_param2_color(int param2, ParamType2 paramtype2);

/// The pointed node, or with `above` the cell in front of it; or where the pointed object is.
std::optional<Vec3> get_pointed_thing_position(const PointedThing& pointed_thing, bool above = false);

}  // namespace loam
