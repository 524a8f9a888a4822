/*
 * Tests the moving of stacks between a player's hand, a detached shelf, another player's inventory
 * and a node's inventory. Moves go through the client's `put`, given a source, a target and a
 * count, where an empty count means the whole stack. The results are then read from the
 * inventories themselves as item strings. The cases cover limits by count, room and callbacks, the
 * swapping of unlike stacks, and callbacks that interfere with the move they are asked about.
 */
#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

using headless::Slot;

class ItemMoves : public EngineScene {
 protected:
  // The slot that `alice.wield` fills.
  const Slot hand = {InventoryLocation::of_player("alice"), "main", 0};
  const Slot shelf = {InventoryLocation::detached("shelf"), "main", 0};

  // Can be called again within a test to start over with a new shelf of the same name. The list
  // needs its size before a stack can be set. Naming a viewer closes the shelf to other players.
  void make_shelf(std::string_view holding, DetachedCallbacks callbacks = {}, std::string_view viewer = "") {
    const InvRef inventory = core().create_detached_inventory("shelf", std::move(callbacks), viewer);
    inventory.set_size("main", 2);
    inventory.set_stack("main", 0, core().stack(holding));
  }
  std::string at(const Slot& slot) {
    return core().inventories.at(slot.location).get_stack(slot.list, slot.index).to_string();
  }
  // The generic second parameter lets one lambda serve for both taking and putting.
  static auto allow(int count) {
    return [count](const InvRef&, const auto&, Player&) { return count; };
  }
};

TEST_F(ItemMoves, GoAsFarAsCountRoomAndCallbacksLet) {
  // The smallest limit decides: 60 apples in hand leave room for 4 of 10, and a negative allowance
  // moves nothing. Unlike stacks are swapped, but only whole, so a count or an allowance of 9 out
  // of 10 changes nothing. TAKE_WITHOUT_REMOVING hands out a copy and leaves the source full,
  // which rules out a swap.
  const struct {
    std::string shelf_before, hand_before;
    int count, allow_take;
    std::string shelf_after, hand_after;
  } cases[] = {
      {"test:apple 10", "", 4, 99, "test:apple 6", "test:apple 4"},
      {"test:apple 10", "", 99, 3, "test:apple 7", "test:apple 3"},
      {"test:apple 10", "", 99, -2, "test:apple 10", ""},
      {"test:apple 10", "test:apple 60", 99, 99, "test:apple 6", "test:apple 64"},
      {"test:apple 100", "", 100, 100, "test:apple 36", "test:apple 64"},
      {"test:apple 10", "", 99, TAKE_WITHOUT_REMOVING, "test:apple 10", "test:apple 10"},
      {"test:apple 10", "test:stick 2", 99, 99, "test:stick 2", "test:apple 10"},
      {"test:apple 10", "test:stick 2", 9, 99, "test:apple 10", "test:stick 2"},
      {"test:apple 10", "test:stick 2", 99, 9, "test:apple 10", "test:stick 2"},
      {"test:apple 10", "test:stick 2", 99, TAKE_WITHOUT_REMOVING, "test:apple 10", "test:stick 2"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    make_shelf(each.shelf_before, {.allow_take = allow(each.allow_take)});
    alice.wield(each.hand_before);
    alice.client().put(shelf, hand, each.count);
    EXPECT_EQ(at(shelf), each.shelf_after);
    EXPECT_EQ(at(hand), each.hand_after);
  }
}

// The move runs from the shelf to the hand, but swapping would also put the stick on the shelf, so
// `allow_put` has to be asked too.
TEST_F(ItemMoves, ASwapCannotSlipAnItemPastAllowPut) {
  make_shelf("test:apple", {.allow_put = allow(0)});
  alice.wield("test:stick");
  alice.client().put(shelf, hand, {});
  EXPECT_EQ(at(shelf), "test:apple");
}

TEST_F(ItemMoves, ACallbackThatChangesTheInventoriesMakesAndLosesNothing) {
  // The callback first changes something and then allows the full count it was asked about. The
  // move must go by what the slots hold afterwards, not by what it saw before.
  const auto meddle = [&](std::function<void(const InvRef&)> change) {
    // Captures by value, as the shelf keeps the callback after this call has returned and `change`
    // is gone.
    make_shelf("", {.allow_put = [=](const InvRef& inventory, const InventoryTransfer& put, Player&) {
                 change(inventory);
                 return put.stack.count();
               }});
    alice.wield("test:apple 10");
    alice.client().put(hand, shelf, {});
    return concat(at(hand), " / ", at(shelf));
  };
  // Only the 3 apples now in the hand are moved, not the 10 that were allowed.
  EXPECT_EQ(meddle([&](const InvRef&) { alice.wield("test:apple 3"); }), " / test:apple 3");
  // The hand now holds another item than the one allowed, so nothing moves.
  EXPECT_EQ(meddle([&](const InvRef&) { alice.wield("test:stick"); }), "test:stick / ");
  // The stick has taken the target slot, so the apples stay.
  EXPECT_EQ(meddle([](const InvRef& to) { to.add_item("main", "test:stick"); }), "test:apple 10 / test:stick");
  // The shelf is gone, and its slot reads as empty.
  EXPECT_EQ(meddle([&](const InvRef&) { core().remove_detached_inventory("shelf"); }), "test:apple 10 / ");
}

TEST_F(ItemMoves, OtherPlayersInventoriesAreClosed) {
  make_shelf("test:apple", {}, "alice");
  alice.wield("test:stick");
  const Slot bobs_hand = {InventoryLocation::of_player("bob"), "main", 0};
  EXPECT_TRUE(bob.client().put(hand, bobs_hand, {}));
  EXPECT_TRUE(bob.client().put(shelf, bobs_hand, {}));
  EXPECT_THAT(bob.stacks(), IsEmpty());
  // The same shelf serves its viewer, so the refusals above were due to the player.
  EXPECT_FALSE(alice.client().put(shelf, hand, {}));
}

TEST_F(ItemMoves, ANodesHooksHearOfEachMoveAndCannotBeEvadedByWalkingAway) {
  Names heard;
  // Must be set before the first `put`, since nodes are registered when the core starts.
  register_more = [&](Core& core) {
    const auto note = [&](std::string verb) {
      // `verb` is copied, because the node's definition outlives this call, while `heard` belongs
      // to the test and is shared.
      return [&heard, verb](NodePos, const InventoryTransfer& transfer, Player&) {
        heard.push_back(concat(verb, ' ', transfer.stack.to_string()));
      };
    };
    core.register_node(
        "test:bin",
        {
            .allow_metadata_inventory_put = [](NodePos, const InventoryTransfer&, Player&) { return 2; },
            .on_metadata_inventory_move = [&](NodePos, const InventoryMove&, Player&) { heard.push_back("move"); },
            .on_metadata_inventory_put = note("put"),
            .on_metadata_inventory_take = note("take"),
        });
  };
  put({1, 1, 1}, "test:bin");
  inventory_at({1, 1, 1}).set_size("main", 2);
  const Slot first = {InventoryLocation::of_node({1, 1, 1}), "main", 0}, second = {first.location, "main", 1};
  alice.wield("test:apple 10");
  // Of the 10 apples the node lets in 2.
  alice.client().put(hand, first, {});
  // A move within one node is a single "move", not a take and a put.
  alice.client().put(first, second, {});
  alice.wield("test:stick");
  // Swapping the stick for the apples is heard as a take followed by a put.
  alice.client().put(hand, second, {});
  EXPECT_THAT(heard, ElementsAre("put test:apple 2", "move", "take test:apple 2", "put test:stick"));

  // Far away and after this wait the node's block is unloaded. The hooks cannot be asked then, so
  // the move is refused.
  alice.move({500, 0, 0});
  wait(35);
  EXPECT_EQ(alice.client().put(hand, first, {}), "that place is not loaded");
}

}  // namespace
}  // namespace loam
