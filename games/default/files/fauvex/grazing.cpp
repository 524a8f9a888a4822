// Eating nodes.
#include "fauvex/mobs.h"

namespace loam::mobs {

void Mob::replace(Vec3 pos) {
  if (!mobs().settings.griefing || !kind.replace_rate || kind.forage.empty() || child) return;
  // A mob that is rising or falling does not eat. The rate may be dereferenced here because the
  // line above has returned when it is unset.
  if (object().get_velocity().y != 0 || !core().random.one_in(*kind.replace_rate)) return;

  const MobKind::Forage& meal = core().random.pick(kind.forage);
  const NodePos place = to_node(pos.raised(meal.y_offset));
  const Node node = core().map.get_node(place);
  if (!meal.what.contains(node)) return;

  const Node left_over = core().content.node(meal.with);
  // The hook runs before the map changes and can refuse the change by returning false.
  if (!kind.on_replace || kind.on_replace(*this, place, node, left_over)) core().map.set_node(place, left_over);
}

}  // namespace loam::mobs
