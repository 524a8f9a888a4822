// The module `bodivex`: what the nodes around a player do to that player, once a second. Ice is fast, snow and water
// are slow, solid nodes suffocate and cactus pricks.
#pragma once

#include "beds/beds.h"
#include "gorvane/armor.h"

namespace loam::bodivex {

/// Among a node's extras: called once a second for each player who stands on it.
struct WalkOver {
  std::function<void(Vec3 pos, const ItemDefinition& node, Player&)> on_walk_over;
};

/// Node names; "air" for what is not loaded or not registered, and "" until the first pass.
struct Surroundings {
  std::string nod_stand, nod_head, nod_feet;
};

class Bodivex {
 public:
  Bodivex(Core& core, const gorvane::Armor& armor, const beds::Beds& beds);

  /// By the name of each connected player, for other modules to read.
  StringMap<Surroundings> players;

 private:
  void step(double dtime);
  void affect(Player& player);
  Node node_at(Vec3 pos) const;
  void set_pace(Player& player, Node stand, Node feet) const;
  void prick_around(Vec3 pos) const;

  Core& core_;
  const gorvane::Armor& armor_;
  const beds::Beds& beds_;
  const Node air_;
  const NodeSet &ice_, &snow_, &cactus_;
  double since_pass_ = 0;
};

}  // namespace loam::bodivex
