// The rowing boat: its item, and who sits in which.
#pragma once

#include "default/base.h"

namespace loam::boats {

/// The item and the entity.
inline constexpr const char* BOAT = "boats:boat";

class Boats {
 public:
  Boats(Core& core, base::Base& base);

  Core& core;
  base::Base& base;
  const NodeSet& water;
  /// By player name, the boat that the player drives, or drove last.
  StringMap<ObjectRef> handlers;

 private:
  HandResult launch(ItemStack stack, Object*, const PointedThing& pointed) const;
};

}  // namespace loam::boats
