// What a player could tell of the world around one action. An action that the rules decline often changes nothing and
// says nothing; two equal glances, one before it and one after, show that, so that the console can say why.
#pragma once

#include "server/console.h"

namespace loam {

class Glance {
 public:
  /// The pointed cells or object (where it is, how it moves, its health), the current player's own state and inventory,
  /// which entities are active and how many detached inventories there are, and how often a player has been told
  /// something. Stacks count whole: name, count, wear and metadata.
  Glance(const Console& console, const PointedThing& target);
  bool operator==(const Glance&) const = default;

 private:
  void add_inventory(const Inventory* inventory);

  Names seen_;
};

}  // namespace loam
