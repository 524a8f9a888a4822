// Dropped items: the entity "__builtin:item", one for each stack that lies in the world.
#pragma once

#include "builtin/core.h"

namespace loam {

inline constexpr std::string_view ITEM_ENTITY = "__builtin:item";

/// What all dropped items of a world share.
struct ItemEntityRules;

class ItemEntity final : public Entity {
 public:
  explicit ItemEntity(ItemEntityRules& rules) : rules_(rules) {}

  /// Empty once the item is spent: collected, merged away or destroyed.
  const ItemStack& stack() const { return stack_; }
  std::string itemstring() const { return stack_.to_string(); }
  void set_item(ItemStack stack);

  /// Adds what fits to the collector's "main" list and keeps the rest.
  void give_to(const Object& collector);
  bool try_merge_with(ItemEntity& other);

  void on_activate(std::string_view staticdata, double dtime_s) override;
  void on_step(double dtime) override;
  void on_punch(const Punch& punch) override;
  std::string snapshot() const override;

  /// Seconds since it was made or last absorbed another, time spent unloaded included.
  double age = 0;
  /// The age at this moment of the step, whether or not the item has had its turn in it yet.
  double age_now() const;

 private:
  /// Where, and on which state of the map, the last step found nothing to do.
  struct Rest {
    Vec3 pos;
    std::uint64_t map_revision;
    NodePos cell_below;
    ContentId below, inside;
  };

  bool is_undisturbed();
  void move_and_merge();
  bool settle_on(const std::optional<Node>& below);
  void free_from(const std::optional<Node>& inside);
  void drift(Node inside);
  void burn();
  bool merge_with_neighbours();
  void spend();

  // What a resting item's step reads comes first, to share a cache line.
  ItemEntityRules& rules_;
  /// The pass of the items' steps in which `age` was last brought up to date.
  std::uint64_t aged_in_ = 0;
  std::optional<Rest> rest_;
  bool stuck_ = false;
  ItemStack stack_;

 public:
  /// Whether a collector has claimed it. A claim is never withdrawn.
  bool collectioner = false;
  /// The player who dropped it, or "".
  std::string dropped_by;
};

/// Null when the stack is empty or the engine refuses the spawn.
ItemEntity* spawn_item(Core& core, Vec3 pos, const ItemStack& stack);
ItemEntity* spawn_item(Core& core, Vec3 pos, std::string_view item_string);
/// The same, and sets it moving.
ItemEntity* spawn_item(Core& core, Vec3 pos, const ItemStack& stack, Vec3 velocity);

/// Adds the stack to the receiver's "main" list, or drops it at `pos` when there is no room. False when neither works.
[[nodiscard]] bool give_or_drop(Core& core, const Object& receiver, const ItemStack& stack, Vec3 pos);

/// The small random hop of a stack that nobody threw.
Vec3 random_fling(Random& random);
/// Up at that speed, and a little over one node a second at most along x and along z.
Vec3 random_toss(Random& random, double upward);

}  // namespace loam
