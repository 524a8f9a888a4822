#include "engine/headless/map/rollback_log.h"

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/area.h"

namespace loam::headless {
namespace {

/// Room for some 400,000 changes.
constexpr std::size_t MAX_BYTES = std::size_t{32} << 20;

std::size_t rough_size(const Fields& fields) {
  std::size_t bytes = 0;
  for (const auto& field : fields) bytes += sizeof field + field.first.size() + field.second.size();
  return bytes;
}

std::size_t rough_size(const NodeBelongings& belongings) {
  std::size_t bytes = sizeof belongings + rough_size(belongings.metadata.fields);
  for (const auto& [name, list] : belongings.metadata.inventory)
    for (const ItemStack& stack : list.stacks) bytes += sizeof stack + rough_size(stack.meta());
  return bytes;
}

}  // namespace

void RollbackLog::record(NodeChange change) {
  if (!is_recording() || (change.before == change.after && !change.cleared)) return;
  const std::size_t bytes = sizeof(Entry) + (change.cleared ? rough_size(*change.cleared) : 0) +
                            (change.fields ? rough_size(*change.fields) : 0);
  entries_.push_back({std::move(change), actor_, surroundings_.unix_time(), bytes});
  for (bytes_ += bytes; bytes_ > MAX_BYTES; entries_.pop_front()) bytes_ -= entries_.front().bytes;
}

std::vector<RollbackAction> RollbackLog::actions_near(NodePos pos, int range, int seconds, int limit) const {
  const NodeArea area = NodeArea::around(pos, range);
  const std::int64_t since = surroundings_.unix_time() - seconds;
  std::vector<RollbackAction> actions;
  for (auto entry = entries_.rbegin(); entry != entries_.rend() && std::ssize(actions) < limit; ++entry) {
    const NodeChange& change = entry->change;
    if (entry->time < since || !area.contains(change.pos)) continue;
    actions.push_back({
        .pos = change.pos,
        .actor = entry->actor,
        .oldnode = content_.definition(change.before.id).name,
        .newnode = content_.definition(change.after.id).name,
        .time = entry->time,
    });
  }
  return actions;
}

std::vector<NodeChange> RollbackLog::take_changes_by(std::string_view actor, int seconds) {
  const std::int64_t since = surroundings_.unix_time() - seconds;
  const auto is_wanted = [&](const Entry& entry) { return entry.time >= since && entry.actor == actor; };
  std::vector<NodeChange> changes;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (!is_wanted(*entry)) continue;
    changes.push_back(std::move(entry->change));
    bytes_ -= entry->bytes;
  }
  std::erase_if(entries_, is_wanted);
  return changes;
}

}  // namespace loam::headless
