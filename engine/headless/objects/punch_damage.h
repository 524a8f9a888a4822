// How much a punch hurts.
#pragma once

#include "engine/api/entity.h"

namespace loam::headless {

inline bool is_immortal(const Groups& armor_groups) { return armor_groups.value("immortal") != 0; }

/// Each damage group of the tool counts by the percentage that the armor group of its name gives, and by how far the
/// punch was wound up. Rounded down, and never below 0.
int punch_damage(const Punch& punch, const Groups& armor_groups);

}  // namespace loam::headless
