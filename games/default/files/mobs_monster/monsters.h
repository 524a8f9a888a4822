// The hostile creatures, and what several of them share. None can be fed, tamed or caught.
#pragma once

#include "fauvex/mobs.h"

namespace loam::mobs_monster {

void load(Core& core, mobs::Mobs& mobs);

using namespace loam::mobs;

void register_skeleton(Mobs& mobs);
void register_spider(Mobs& mobs);
void register_small_spider(Mobs& mobs);
void register_zombie(Mobs& mobs);

/// At any hour, on the ground and in shallow caves, and on `more_nodes`.
void spawn_in_gloom(Mobs& mobs, std::string name, int max_light, double chance, const Names& more_nodes = {});

/// The small spider is one of these, scaled down.
MobDefinition spider();

/// What zombies and skeletons have in common: they are slow, and burn in daylight.
MobDefinition undead();

}  // namespace loam::mobs_monster
