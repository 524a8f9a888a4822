/*
 * Tries each group capability of a tool against a node's groups and returns the quickest dig, with
 * its wear.
 */
#include "engine/headless/items/dig_params.h"

#include <algorithm>
#include <cmath>

#include "engine/api/item_stack.h"
#include "support/vector.h"

namespace loam::headless {

DigParams dig_params(const Groups& groups, const ToolCapabilities& tool) {
  if (!tool.groupcaps.contains("dig_immediate")) {
    const int rating = groups.rating("dig_immediate");
    if (rating == 2 || rating == 3) return {.diggable = true, .time = rating == 2 ? 0.5 : 0};
  }

  DigParams best;
  for (const auto& [group, capability] : tool.groupcaps) {
    const int spare_levels = capability.maxlevel - groups.rating("level");
    const double* full_time = lookup(capability.times, groups.rating(group));
    if (spare_levels < 0 || !full_time) continue;

    // Spare levels shorten the time only from 2 up: 3 seconds stay 3 with 0 or 1 to spare, and
    // become 1.5 with 2.
    const double time = *full_time / std::max(1, spare_levels);
    // 20 uses become 60 with one level to spare, so each dig then costs about a third of the wear.
    const double uses = capability.uses * std::pow(3.0, spare_levels);
    const int wear = uses > 0 ? to_int(std::ceil((ItemStack::MAX_WEAR + 1) / uses)) : 0;
    // best.time starts at 0, so the first match has to be accepted through diggable. On equal
    // times the earlier capability stays.
    if (!best.diggable || time < best.time) best = {true, time, wear};
  }
  return best;
}

}  // namespace loam::headless
