/*
 * Keeps node changes in a queue in memory, oldest at the front, and moves them into the storage on
 * save. Queries walk the queue from the back and only then ask the storage, since whatever is
 * still in memory was recorded after the last save. bytes_ is the sum of the sizes noted in the
 * queued entries, so whatever removes an entry has to subtract its size too.
 */
#include "engine/headless/map/rollback_log.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/area.h"
#include "engine/headless/map/block_encoding.h"
#include "engine/headless/storage/storage.h"

namespace loam::headless {
namespace {

/// Room for some 400,000 changes between two saves.
constexpr std::size_t MAX_BYTES = std::size_t{32} << 20;

constexpr double SECONDS_PER_DAY = 24 * 60 * 60;

// An estimate: it counts the pairs and their text, but nothing that the container itself needs for
// each entry.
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
  // A change that leaves the cell as it was still counts when it cleared belongings, for these can
  // be brought back.
  if (!is_recording() || (change.before == change.after && !change.cleared)) return;
  // Measured before the move below, which may leave the change without its belongings.
  const std::size_t bytes = sizeof(Entry) + (change.cleared ? rough_size(*change.cleared) : 0) +
                            (change.fields ? rough_size(*change.fields) : 0);
  unsaved_.push_back({std::move(change), actor_, surroundings_.unix_time(), bytes});
  // Drops the oldest entries until the rest fits. An entry larger than MAX_BYTES by itself empties
  // the queue, itself included, and bytes_ ends at 0.
  for (bytes_ += bytes; bytes_ > MAX_BYTES; unsaved_.pop_front()) bytes_ -= unsaved_.front().bytes;
}

std::vector<RollbackAction> RollbackLog::actions_near(NodePos pos, int range, int seconds, int limit) {
  const NodeArea area = NodeArea::around(pos, range);
  const std::int64_t oldest = since(seconds);
  std::vector<RollbackAction> actions;
  const auto add = [&](const NodeChange& change, std::string_view actor, std::int64_t time) {
    actions.push_back({
        .pos = change.pos,
        .actor = std::string(actor),
        .oldnode = content_.definition(change.before.id).name,
        .newnode = content_.definition(change.after.id).name,
        .time = time,
    });
  };
  for (auto entry = unsaved_.rbegin(); entry != unsaved_.rend() && std::ssize(actions) < limit; ++entry)
    if (entry->time >= oldest && area.contains(entry->change.pos)) add(entry->change, entry->actor, entry->time);
  // With a limit of 10 and 4 entries found in memory, the storage is asked for 6 more.
  const int rest = limit - static_cast<int>(actions.size());
  for (const StoredChange& stored : storage_.changes_near(area.min, area.max, oldest, rest))
    add(decode_change(stored.bytes, stored.pos, content_), stored.actor, stored.time);
  return actions;
}

std::vector<NodeChange> RollbackLog::take_changes_by(std::string_view actor, int seconds) {
  const std::int64_t oldest = since(seconds);
  // Read first, so that a damaged entry changes nothing.
  const std::vector<StoredChange> stored = storage_.changes_by(actor, oldest);
  std::vector<NodeChange> saved;
  saved.reserve(stored.size());
  for (const StoredChange& change : stored) saved.push_back(decode_change(change.bytes, change.pos, content_));

  // Looks only at the time and the actor, which stay in the entry when its change is moved out, so
  // that the erasing below picks the same entries as the loop.
  const auto is_wanted = [&](const Entry& entry) { return entry.time >= oldest && entry.actor == actor; };
  std::vector<NodeChange> changes;
  for (auto entry = unsaved_.rbegin(); entry != unsaved_.rend(); ++entry) {
    if (!is_wanted(*entry)) continue;
    changes.push_back(std::move(entry->change));
    bytes_ -= entry->bytes;
  }
  std::erase_if(unsaved_, is_wanted);
  for (const StoredChange& change : stored) storage_.erase_change(change.id);
  std::ranges::move(saved, std::back_inserter(changes));
  return changes;
}

void RollbackLog::save() {
  for (const Entry& entry : unsaved_)
    storage_.store({
        .pos = entry.change.pos,
        .actor = entry.actor,
        .time = entry.time,
        .bytes = encode_change(entry.change, content_),
    });
  unsaved_.clear();
  bytes_ = 0;
  storage_.expire_changes(horizon());
}

// With a clock at 1,000,000 and 10 days to keep, this is 136,000. With 12 days the result would be
// below zero, so the lowest number stands for no limit; that also spares a very long time the
// conversion to an integer that could not hold it.
std::int64_t RollbackLog::horizon() const {
  const double kept = surroundings_.rollback_keep_days() * SECONDS_PER_DAY;
  const double oldest = static_cast<double>(surroundings_.unix_time()) - kept;
  return oldest > 0 ? static_cast<std::int64_t>(std::ceil(oldest)) : std::numeric_limits<std::int64_t>::min();
}

// The later time wins: if one day is kept, asking for two days still reaches back only one.
std::int64_t RollbackLog::since(int seconds) const { return std::max(horizon(), surroundings_.unix_time() - seconds); }

}  // namespace loam::headless
