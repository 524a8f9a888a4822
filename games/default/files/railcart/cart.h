// The record of a cart. It lasts from placing to pick-up and keeps rolling, with an entity or without.
#pragma once

#include <optional>

#include "engine/api/inventory.h"
#include "engine/api/object_ref.h"
#include "support/text.h"

namespace loam::railcart {

inline constexpr const char* CART_ENTITY = "railcart:cart_entity";

struct Cart {
  int id = 0;
  Vec3 pos;
  /// The rail that it heads for, and the last one that it reached.
  std::optional<Vec3> target;
  Vec3 prev;
  /// That of the rail at `prev`. Nothing: by the slope.
  std::optional<double> accel;
  /// Axis steps.
  Vec3 dir;
  Vec3 vel, acc;
  /// Seconds until the record's next step.
  double timer = 0;
  /// The entity to spawn for it.
  std::string name = CART_ENTITY;

  // Not saved as they are.
  InvRef inv;
  ObjectRef entity;
};

struct SavedCart {
  Cart cart;
  /// The item strings of its slots.
  Names inv;
};

/// The text of "railcart.txt". Nothing when any of it cannot be read.
std::optional<std::vector<SavedCart>> parse_carts(std::string_view text);
std::string format_carts(const std::vector<SavedCart>& carts);

}  // namespace loam::railcart
