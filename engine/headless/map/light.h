// Light is not stored but worked out where it is asked for, by a search outward for the sun and for lamps. So it
// cannot go stale, does not depend on what is loaded, and costs nothing in land that nobody asks about. Under the open
// sky, and far from any source, the answer needs no search.
#pragma once

#include <vector>

#include "engine/headless/map/sun_map.h"

namespace loam::headless {

class Light {
 public:
  Light(const ContentRegistry& content, BlockStore& blocks);

  void start(Generator& generator) { sun_.start(generator); }

  /// The position must be in the map.
  int at(NodePos pos, double timeofday);

  void on_node_changed(Block& block, NodePos pos, Cell before, Cell after);
  /// Drops all that is remembered about an area, whose nodes or their definitions have changed.
  void forget(BlockArea area);
  void step(double dtime) { sun_.step(dtime); }

 private:
  /// What the sources around a position could give it at best, were nothing in the way.
  struct Prospect {
    int daylight = 0;
    bool sun = false;
    int lamp = 0, brightest_lamp = 0;

    /// From sources at least so many steps away.
    int beyond(int steps) const;
  };
  /// The result of a search, good while `revision` is current.
  struct Answer {
    NodePos pos;
    int daylight = 0, light = 0;
    std::uint64_t revision = 0;
  };

  Prospect prospect_at(NodePos pos, int daylight, int to_beat);
  const Lamps& lamps_of(Block& block) const;
  int search(NodePos origin, const Prospect& prospect, int best);

  const ContentRegistry& content_;
  BlockStore& blocks_;
  SunMap sun_;

  std::vector<Answer> answers_;
  std::uint64_t revision_ = 1;
  /// Of the running search: the nodes that light can cross, nearest first, and a mark for each node looked at.
  std::vector<NodePos> frontier_;
  std::vector<bool> seen_;
};

}  // namespace loam::headless
