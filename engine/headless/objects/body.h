// The state that players and entities have in common.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/api/object.h"

namespace loam::headless {

struct Sector;

/// What every step reads comes first, so that it shares few cache lines.
struct Body {
  /// Changed only through ObjectTable::move, which keeps the grid and the children in step.
  Vec3 pos;
  Object* object = nullptr;
  Body* next_in_cell = nullptr;
  /// Null for a player.
  std::unique_ptr<Entity> entity;
  /// Null once the object has been removed.
  Sector* sector = nullptr;
  Body* parent = nullptr;
  /// While its sector has this revision, the body keeps its velocity for so many more steps and needs no physics.
  std::uint64_t steady_at = 0;
  int steady_steps = 0;
  NodePos cell;
  Vec3 velocity, acceleration;

  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  int hp = 0;
  double yaw = 0;
  std::vector<Body*> children;
  ObjectProperties properties;

  Body* previous_in_cell = nullptr;
  std::uint64_t number = 0;
  Animation animation;
  std::string texture_mod;
  Groups armor_groups = {{"fleshy", 100}};

  bool is_removed() const { return sector == nullptr; }
  void wake() { steady_steps = 0; }
};

}  // namespace loam::headless
