// The animals, each in a file of its own, and what several of them share.
#pragma once

#include "fauvex/mobs.h"

namespace loam::mobs_animal {

void load(Core& core, mobs::Mobs& mobs);

using namespace loam::mobs;

void register_bear(Mobs& mobs);
void register_bunny(Mobs& mobs);
void register_chicken(Mobs& mobs);
void register_chicken_egg(Mobs& mobs);
void register_cow(Mobs& mobs);
void register_dog(Mobs& mobs);
void register_kitten(Mobs& mobs);
void register_pig(Mobs& mobs);
void register_sheep(Mobs& mobs);
void register_wolf(Mobs& mobs);

/// Registers the animal under "mobs_animal:" and its short name, with its egg and its old name.
void register_animal(Mobs& mobs, std::string_view short_name, const EggDefinition& egg, MobDefinition definition);

/// By day, at sea level or above; on open ground unless `nodes` are given.
void spawn_by_day(Mobs& mobs, std::string_view short_name, int min_light, double chance, Names nodes = {});

/// The percentages for an animal that only its owner can pick up.
CaptureRules owner_only(int hand, int net, int lasso);

/// An empty-handed click by the owner: follow and stand by turns, or with sneak go free. False for any other click.
bool take_order(Mob& mob, const Player& clicker, double usual_walk_velocity);

/// Cows and sheep count their feedings and their grazing together, and their produce comes back as the count fills.
inline constexpr int RUMINANT_CYCLE = 8;
/// True when the mob was fed.
bool feed_ruminant(Mob& mob, Player& clicker);
/// An `on_replace`.
bool ruminate(Mob& mob, NodePos, Node, Node);

/// Dogs are wolves in another coat.
MobDefinition canine();

}  // namespace loam::mobs_animal
