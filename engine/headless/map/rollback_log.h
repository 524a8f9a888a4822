// Who changed which node. The log lasts for the run, and forgets its oldest entries to stay within its memory.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/api/map.h"
#include "engine/api/server.h"
#include "engine/headless/map/map_surroundings.h"

namespace loam::headless {

class ContentRegistry;

struct NodeBelongings {
  NodeMetadata metadata;
  std::optional<NodeTimer> timer;
};

struct NodeChange {
  NodePos pos;
  Cell before, after;
  /// A swap leaves metadata and timer alone. Any other change clears them, and here they are if there were any.
  bool swapped = false;
  std::unique_ptr<NodeBelongings> cleared;
  /// The metadata fields at the time of a swap. The rules tend to change them with the node: its form, its state.
  std::unique_ptr<Fields> fields;
};

class RollbackLog {
 public:
  RollbackLog(const ContentRegistry& content, const MapSurroundings& surroundings)
      : content_(content), surroundings_(surroundings) {}

  void set_actor(std::string actor) { actor_ = std::move(actor); }
  bool is_recording() const { return !actor_.empty() && surroundings_.records_rollback(); }
  /// Kept only while it is recording.
  void record(NodeChange change);

  /// Both give the newest first.
  std::vector<RollbackAction> actions_near(NodePos pos, int range, int seconds, int limit) const;
  std::vector<NodeChange> take_changes_by(std::string_view actor, int seconds);

 private:
  struct Entry {
    NodeChange change;
    std::string actor;
    std::int64_t time = 0;
    std::size_t bytes = 0;
  };

  const ContentRegistry& content_;
  const MapSurroundings& surroundings_;
  std::string actor_;
  std::deque<Entry> entries_;
  std::size_t bytes_ = 0;
};

}  // namespace loam::headless
