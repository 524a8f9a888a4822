/*
 * Swaps liquid sources in the world for full buckets in the hand, and back. One table of fillings
 * drives both ways: scooping searches it by the node's name, and pouring gets its row bound in
 * when the full bucket is registered. Both check that the player may change the place before they
 * touch the map.
 */
#include "bucket/bucket.h"

#include <algorithm>

#include "builtin/game/item_entity.h"
#include "builtin/game/placing.h"

namespace loam::bucket {
namespace {

constexpr const char* EMPTY_BUCKET = "bucket:bucket_empty";

// One row per liquid. A new row is enough for a new bucket to be registered, scooped and poured,
// though not for a recipe.
constexpr struct Filling {
  std::string_view source;
  const char *bucket, *description, *image;
} FILLINGS[] = {
    {"default:water_source", "bucket:bucket_water", "Water Bucket", "bucket_water.png"},
    {"default:lava_source", "bucket:bucket_lava", "Lava Bucket", "bucket_lava.png"},
};

HandResult scoop(Core& core, ItemStack buckets, Object* user, const PointedThing& pointed) {
  if (!user || !pointed.is_node()) return {};
  // Only names in the table match, so flowing liquid cannot be scooped.
  const auto* filling = std::ranges::find(FILLINGS, core.map.get_node(pointed.under).name(), &Filling::source);
  if (filling == std::end(FILLINGS) || !may_change(core, pointed.under, player_name(user))) return {};

  core.map.remove_node(pointed.under);
  const ItemStack full = core.stack(filling->bucket);
  buckets.take_item();
  // The last empty bucket is replaced in the hand by the full one. Otherwise, with 5 empty ones, 4
  // stay in the hand and the full one goes to the inventory; what does not fit there is dropped at
  // the user.
  if (buckets.empty()) return full;
  spawn_item(core, user->get_pos().raised(0.5), user->get_inventory().add_item("main", full));
  return buckets;
}

HandResult pour(Core& core, const Filling& filling, const ItemStack& bucket, Object* user,
                const PointedThing& pointed) {
  if (!pointed.is_node()) return {};
  // The pointed node's own right-click comes first; if it gives a result, nothing is poured.
  if (auto left_in_hand = rightclick_pointed_node(core, bucket, user, pointed)) return left_in_hand;

  const auto gives_way = [&](NodePos pos) { return core.map.get_node(pos).def->buildable_to; };
  // A replaceable node, such as a liquid, is filled itself; otherwise the place on the pointed
  // side is tried, which must be replaceable too.
  const NodePos target = gives_way(pointed.under) ? pointed.under : pointed.above;
  // Setting the node comes last in the chain, so the map changes only after both checks, and the
  // bucket is emptied only if the node was set.
  if (!gives_way(target) || !may_change(core, target, player_name(user)) || !core.map.set_node(target, filling.source))
    return {};
  // One empty bucket can stand for the whole stack because full buckets have a stack_max of 1.
  return core.stack(EMPTY_BUCKET);
}

void register_full_bucket(Core& core, const Filling& filling) {
  core.register_craftitem(
      filling.bucket,
      {
          .description = filling.description,
          .inventory_image = filling.image,
          .stack_max = 1,
          .liquids_pointable = true,
          .groups = {{"misc", 1}},
          .on_place = [&](const ItemStack& bucket, Object* user,
                          const PointedThing& pointed) { return pour(core, filling, bucket, user, pointed); },
      });
}

}  // namespace

void load(Core& core) {
  core.register_craftitem(EMPTY_BUCKET, {
                                            .description = "Empty Bucket",
                                            .inventory_image = "bucket.png",
                                            .liquids_pointable = true,
                                            .groups = {{"misc", 1}},
                                            .on_use = hook(scoop, core),
                                        });
  // Loops by reference on purpose: the on_place callback keeps a reference to its row, and a copy
  // would be gone after each turn.
  for (const Filling& filling : FILLINGS) register_full_bucket(core, filling);

  const std::string steel = "default:steel_ingot";
  core.register_craft(Shaped{EMPTY_BUCKET, {{steel, "", steel}, {"", steel, ""}}});
  // Takes the place of the base module's recipe, which would burn the bucket too.
  core.register_craft(Fuel{"bucket:bucket_lava", 1000, {{"bucket:bucket_lava", EMPTY_BUCKET}}});
}

}  // namespace loam::bucket
