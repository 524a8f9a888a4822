/*
 * Adds up the tool's damage groups, each scaled by the target's armor, and weakens the sum when
 * the punch came early.
 */
#include "engine/headless/objects/punch_damage.h"

#include <algorithm>

namespace loam::headless {

int punch_damage(const Punch& punch, const Groups& armor_groups) {
  const ToolCapabilities* tool = punch.tool_capabilities;
  if (!tool || is_immortal(armor_groups)) return 0;

  double damage = 0;
  for (const auto& [group, full_damage] : tool->damage_groups) damage += full_damage * armor_groups.value(group) / 100;
  const double wound_up = std::max(0.0, punch.time_from_last_punch);
  // Only an interval above 0 gets here, so the division holds: 8 damage after 0.25 of 1.0 becomes
  // 2.
  if (wound_up < tool->full_punch_interval) damage = damage * wound_up / tool->full_punch_interval;
  return std::max(0, to_int(damage));
}

}  // namespace loam::headless
