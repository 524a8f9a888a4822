// What a player does to the world with the wielded item, or with the bare hand.
#pragma once

#include "engine/headless/players/connection.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

class ConnectedPlayer;

/// Made for one action, once the player has been found fit to act.
class Hand {
 public:
  Hand(const Subsystems& world, ConnectedPlayer& player) : world_(world), player_(player) {}

  Refusal dig(NodePos pos);
  Refusal punch(const PointedThing& target);
  Refusal click(const PointedThing& target);
  Refusal use(const PointedThing& target);
  Refusal drop(int count);
  Refusal submit_node_form(NodePos pos, const Fields& fields);

 private:
  Refusal check(const PointedThing& target) const;
  void punch_object(Object& target);
  /// Runs the wielded item's on_place, and lets a node that it placed be heard.
  void place(const PointedThing& target);
  bool can_dig(Node node) const;
  /// Runs a hook of the wielded item, and wields what it gives.
  void apply(ItemAction ItemDefinition::*hook, const PointedThing& target);

  const ItemDefinition& item_or_blank(std::string_view name) const;
  const ItemDefinition& wielded() const;
  const ItemDefinition& hooks_of(Node node) const;
  const ToolCapabilities& capabilities_of(const ItemDefinition& item) const;

  const Subsystems& world_;
  ConnectedPlayer& player_;
};

}  // namespace loam::headless
