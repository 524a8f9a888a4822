// What a piston does: extending, retracting, and staying in one piece when it is moved itself.
#pragma once

#include "bluestone/sparvels_pistons/pistons.h"

namespace loam::sparvels_pistons {

void extend(Map& map, const sparvels::Mover& mover, NodePos pos, Node node);
void retract(Core& core, const sparvels::Mover& mover, NodePos pos, Node node);
/// `node` is the extended piston that stands, or stood, at `pos`.
void remove_pusher(Core& core, NodePos pos, Node node);

/// An `after_place_node` that turns a piston up or down when the placer looks steeply.
bool orient(Map& map, NodePos pos, Object* placer, ItemStack&, const PointedThing&);

/// An extended piston and its pusher move together or not at all.
void register_stoppers(const Map& map, sparvels::Mover& mover, const Piston& piston);

}  // namespace loam::sparvels_pistons
