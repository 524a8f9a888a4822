// Pistons: at a signal they push the row in front of them, and when it ends a sticky one pulls a node back.
#pragma once

#include "bluestone/sparvels/sparvels.h"

namespace loam::sparvels_pistons {

/// On the definition of both bodies of one kind of piston, the retracted and the extended.
struct Piston {
  std::string offname, onname;
  /// The direction of the push. Nothing: out of the front face.
  std::optional<NodePos> dir;
  std::string pusher;
  bool sticky = false;
  /// What a horizontal piston becomes when it is placed with a steep look.
  std::string piston_down, piston_up;
};

/// On the definition of a pusher.
struct Pusher {
  std::string corresponding_piston;
};

/// Where a horizontal piston with param2 0 takes a signal from: anywhere but its front.
inline const sparvels::Rules piston_rules = {{0, 0, 1},  {1, 0, 0},   {-1, 0, 0}, {1, 1, 0}, {1, -1, 0},
                                             {-1, 1, 0}, {-1, -1, 0}, {0, 1, 1},  {0, -1, 1}};

NodePos piston_facedir_direction(Node node);
NodePos piston_get_direction(std::optional<NodePos> dir, Node node);

void load(Core& core, sparvels::Sparvels& sparvels);

}  // namespace loam::sparvels_pistons
