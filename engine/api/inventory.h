// Inventories: named lists of item stacks that belong to a player, to a node or to nobody. Slots count from 0.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/item_stack.h"
#include "support/string_map.h"
#include "support/vector.h"

namespace loam {

class Inventories;
class Player;

struct InventoryList {
  std::vector<ItemStack> stacks;
  /// Columns, where the list is a crafting grid.
  int width = 0;

  /// Tops up like stacks first, then fills empty slots. Gives what did not fit.
  [[nodiscard]] ItemStack add_item(ItemStack stack);
  bool room_for_item(const ItemStack& stack) const;
  bool operator==(const InventoryList&) const = default;
};

/// The contents of an inventory, as a plain value.
using Inventory = StringMap<InventoryList>;

struct InventoryLocation {
  enum class Kind { nowhere, player, node, detached };

  static InventoryLocation of_player(std::string_view name) { return {Kind::player, std::string(name)}; }
  static InventoryLocation of_node(NodePos pos) { return {Kind::node, "", pos}; }
  static InventoryLocation detached(std::string_view name) { return {Kind::detached, std::string(name)}; }
  bool operator==(const InventoryLocation&) const = default;

  Kind kind = Kind::nowhere;
  std::string name;
  NodePos pos = {};
};

/// A handle to the inventory at a location, safe to keep. Where the inventory, the list or the slot is missing, a read
/// gives nothing and a change is not made. No change made through it runs an allow or on callback.
class InvRef {
 public:
  enum class Match { name, exact };

  InvRef() = default;
  InvRef(Inventories& inventories, InventoryLocation location);

  /// Whether the inventory exists now.
  explicit operator bool() const;
  const InventoryLocation& location() const { return location_; }

  int get_size(std::string_view list) const;
  /// Creates the list when it is missing; size 0 removes it. Stacks stay in their slots.
  void set_size(std::string_view list, int size) const;
  void set_width(std::string_view list, int width) const;

  ItemStack get_stack(std::string_view list, int index) const;
  void set_stack(std::string_view list, int index, ItemStack stack) const;
  std::vector<ItemStack> get_list(std::string_view list) const;
  /// Empties every slot; the size stays.
  void clear(std::string_view list) const;

  bool is_empty(std::string_view list) const;
  bool room_for_item(std::string_view list, const ItemStack& stack) const;
  /// Whether the list holds as many of the item, all slots together. An exact match compares metadata too.
  bool contains_item(std::string_view list, const ItemStack& stack, Match match = Match::name) const;
  /// Gives what did not fit.
  ItemStack add_item(std::string_view list, ItemStack stack) const;
  ItemStack add_item(std::string_view list, std::string_view item_string) const;

 private:
  std::span<const ItemStack> stacks(std::string_view list) const;
  const InventoryList* find(std::string_view list) const;
  InventoryList* edit(std::string_view list) const;

  Inventories* inventories_ = nullptr;
  InventoryLocation location_;
};

/// A player moves items within one inventory.
struct InventoryMove {
  std::string from_list;
  int from_index = 0;
  std::string to_list;
  int to_index = 0;
  int count = 0;
};

/// A player puts a stack into a slot, or takes it from one.
struct InventoryTransfer {
  std::string list;
  int index = 0;
  ItemStack stack;
};

/// The answer of an allow-take callback that hands the stack out and leaves the slot full.
inline constexpr int TAKE_WITHOUT_REMOVING = -1;

/// The allow callbacks say how many items may go; a missing one allows all. The on callbacks run afterwards.
struct DetachedCallbacks {
  std::function<int(const InvRef&, const InventoryMove&, Player&)> allow_move;
  std::function<int(const InvRef&, const InventoryTransfer&, Player&)> allow_put;
  std::function<int(const InvRef&, const InventoryTransfer&, Player&)> allow_take;
  std::function<void(const InvRef&, const InventoryMove&, Player&)> on_move;
  std::function<void(const InvRef&, const InventoryTransfer&, Player&)> on_put;
  std::function<void(const InvRef&, const InventoryTransfer&, Player&)> on_take;
};

struct DetachedInventoryDefinition : DetachedCallbacks {
  std::string name;
  std::string_view mod_origin;
};

/// The engine's store of inventories.
class Inventories {
 public:
  virtual ~Inventories() = default;

  InvRef at(InventoryLocation location) { return {*this, std::move(location)}; }
  InvRef detached(std::string_view name) { return at(InventoryLocation::detached(name)); }

  /// Null when there is none. The pointer is good until the next call into the engine.
  virtual const Inventory* find(const InventoryLocation& location) = 0;
  /// The same, for a change that the engine must save and show. A node gets an inventory when it has none.
  virtual Inventory* edit(const InventoryLocation& location) = 0;

  /// Replaces one of that name. With a `viewer`, the engine refuses every other player's action on it.
  virtual void create_detached(std::string_view name, std::string_view viewer) = 0;
  virtual bool remove_detached(std::string_view name) = 0;

  virtual const Content& content() const = 0;
};

}  // namespace loam
