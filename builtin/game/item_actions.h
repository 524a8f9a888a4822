// What items and nodes do unless they bring hooks of their own. A module may replace or wrap any of these: the default
// hooks look them up at each call, so a change holds for every item that keeps the default.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/api/item_definition.h"

namespace loam {

struct Placement {
  ItemStack stack;
  /// Where a node was placed, if one was.
  std::optional<NodePos> pos;
};

struct PlaceOptions {
  /// Given, it takes the place of the facing that placement would choose.
  std::optional<int> param2;
  bool prevent_after_place = false;
};

struct NodeDrop {
  ItemStack stack;
  /// Drops begin as item strings, and become stacks when a `preserve_metadata` hook has had them.
  bool given_as_stack = false;
};

struct Food {
  int hp_change = 0;
  /// Left behind by eating, as a bucket is by milk.
  std::string replace_with_item;
  /// Seconds of poisoning.
  int poison = 0;
};

using EatAction = std::function<HandResult(const Food&, ItemStack, Object& user, const PointedThing&)>;

struct ItemActions {
  std::function<Placement(ItemStack, Object* placer, const PointedThing&, PlaceOptions)> item_place_node;
  /// Right-clicks the pointed node, or else places.
  std::function<Placement(ItemStack, Object* placer, const PointedThing&, std::optional<int> param2)> item_place;
  ItemAction item_secondary_use;
  /// Gives the emptied stack, or nothing when no dropped item could be spawned.
  std::function<HandResult(ItemStack, Object* dropper, Vec3 pos)> item_drop;
  std::function<void(NodePos, Node, Object* puncher, const PointedThing&)> node_punch;
  std::function<void(NodePos, Node, Object* digger)> node_dig;
  std::function<void(NodePos, const std::vector<NodeDrop>&, Object* digger)> handle_node_drops;
  /// Applies food to whoever eats it. Empty in a world without damage. The built-in one heals; the hunger module
  /// takes it over.
  EatAction do_item_eat;
};

}  // namespace loam
