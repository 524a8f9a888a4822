// What a dead mob leaves behind.
#include "builtin/game/item_entity.h"
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

// Falls back to the raw stack when it has no cooking result or the result's output is empty, so a
// drop without a recipe still appears.
ItemStack cooked(const Core& core, const ItemStack& raw) {
  const std::optional<HeatResult> result = core.content.get_cooking_result(raw);
  return result && !result->output.empty() ? result->output : raw;
}

// Throws the item upward at 6, with x and z each between -1.11 and 1.11.
Vec3 scatter(Random& random) { return {random.between(-10, 10) / 9.0, 6, random.between(-10, 10) / 9.0}; }

}  // namespace

void Mob::item_drop() {
  // The exchange comes last, so a refusal by the setting or for a child leaves has_dropped unset.
  if (!mobs().settings.drop_items || child || std::exchange(has_dropped, true)) return;
  const DamageCause cause = cause_of_death.value_or(DamageCause());
  const bool by_player = cause.puncher.player() != nullptr;
  Random& random = core().random;

  for (const MobDrop& drop : kind.drops) {
    if (!random.one_in(drop.chance)) continue;
    const int count = random.between(drop.min.value_or(0), drop.max);
    // A min given as 0 marks a drop that only a player's kill yields. An unset min also counts
    // from 0, but it does not equal 0 here, so such a drop falls whatever the cause.
    if (drop.min == 0 && !by_player) continue;

    ItemStack stack = core().stack(drop.name);
    if (cause.hot) stack = cooked(core(), stack);
    stack.set_count(count);
    if (stack.definition()) spawn_item(core(), pos(), stack, scatter(random));
  }
}

}  // namespace loam::mobs
