// Who changed which node. The record lasts in the world's storage for as many days as the setting says; what has
// changed since the last save waits here, and forgets its oldest entries to stay within its memory.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/api/server.h"
#include "engine/headless/map/map_surroundings.h"
#include "engine/headless/map/node_change.h"

namespace loam::headless {

class ContentRegistry;
class Storage;

class RollbackLog {
 public:
  RollbackLog(ContentRegistry& content, Storage& storage, const MapSurroundings& surroundings)
      : content_(content), storage_(storage), surroundings_(surroundings) {}

  void set_actor(std::string actor) { actor_ = std::move(actor); }
  bool is_recording() const { return !actor_.empty() && surroundings_.records_rollback(); }
  /// Kept only while it is recording.
  void record(NodeChange change);

  /// Both give the newest first.
  std::vector<RollbackAction> actions_near(NodePos pos, int range, int seconds, int limit);
  std::vector<NodeChange> take_changes_by(std::string_view actor, int seconds);

  /// Hands the new entries to the storage, and has it remove those that are too old.
  void save();

 private:
  struct Entry {
    NodeChange change;
    std::string actor;
    std::int64_t time = 0;
    std::size_t bytes = 0;
  };

  /// The time of the oldest entry that is kept.
  std::int64_t horizon() const;
  /// Of the oldest entry that is kept and at most so many seconds old.
  std::int64_t since(int seconds) const;

  ContentRegistry& content_;
  Storage& storage_;
  const MapSurroundings& surroundings_;
  std::string actor_;
  std::deque<Entry> unsaved_;
  std::size_t bytes_ = 0;
};

}  // namespace loam::headless
