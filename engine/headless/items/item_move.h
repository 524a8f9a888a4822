// A player moves items from one slot to another.
#pragma once

#include "engine/headless/items/slot_access.h"

namespace loam::headless {

/// Moves as many of `count` as the callbacks allow and the destination holds. A whole stack changes places with one of
/// another kind, if both may go in full.
Refusal move_items(const SlotAccess& from, const SlotAccess& to, int count);

}  // namespace loam::headless
