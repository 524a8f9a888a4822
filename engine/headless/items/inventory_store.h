// Finds the inventory at any location, and owns the detached ones. Those last for the run only.
#pragma once

#include "engine/api/inventory.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

class InventoryStore final : public Inventories {
 public:
  explicit InventoryStore(const Subsystems& world) : world_(world) {}

  const Inventory* find(const InventoryLocation& location) override;
  Inventory* edit(const InventoryLocation& location) override;
  void create_detached(std::string_view name, std::string_view viewer) override;
  bool remove_detached(std::string_view name) override { return erase_key(detached_, name); }
  size_t detached_count() const { return detached_.size(); }
  const Content& content() const override;

  /// False for another player's own inventory, and for a detached one with another viewer.
  bool is_open_to(const InventoryLocation& location, std::string_view player) const;

 private:
  struct Detached {
    Inventory inventory;
    std::string viewer;
  };

  const Subsystems& world_;
  StringMap<Detached> detached_;
};

}  // namespace loam::headless
