// Moves bodies, and stops the physical ones at walkable nodes, at unloaded blocks and at the edge of the map.
//
// A box is swept along one axis at a time, layer of nodes by layer, so no speed carries it through a wall. A node that
// it overlaps already does not hold it, so it can always get out.
#pragma once

#include "engine/headless/objects/body.h"

namespace loam::headless {

class ContentRegistry;
class VoxelMap;

class Physics {
 public:
  Physics(const VoxelMap& map, const ContentRegistry& content) : map_(map), content_(content) {}

  struct Motion {
    Vec3 pos;
    /// For how many more steps the body is sure to keep its velocity, unless it or the nodes around it are changed.
    int steady_steps = 0;
  };

  /// Changes the body's velocity, and tells where it gets.
  Motion advance(Body& body, double dtime) const;

 private:
  struct Mover;

  Motion collide(Body& body, Vec3 way) const;
  /// Each gives whether the mover went the whole way.
  template <int AXIS>
  bool slide(Mover& mover, double distance) const;
  template <int AXIS>
  bool walk(Mover& mover, double distance, double stepheight) const;

  const VoxelMap& map_;
  const ContentRegistry& content_;
};

}  // namespace loam::headless
