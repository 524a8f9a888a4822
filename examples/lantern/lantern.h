// An example module: a lantern that a right-click lights and that burns down, and a command that counts the lightings.
#pragma once

#include "builtin/core.h"

namespace loam::lantern {

class Lantern {
 public:
  explicit Lantern(Core& core);

 private:
  HandResult light(NodePos pos, Node, Object* clicker, const ItemStack&, const PointedThing&);
  bool burn_down(NodePos pos, double elapsed) const;

  Core& core_;
  StringMap<int> lightings_;
};

}  // namespace loam::lantern
