// A block in memory.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/api/map.h"
#include "engine/headless/map/area.h"
#include "engine/headless/map/block_cells.h"

namespace loam::headless {

/// What some nodes of a block have beside their cell, by index_in_block.
struct NodeAttachments {
  std::map<int, NodeMetadata> metadata;
  std::map<int, NodeTimer> timers;
  /// Where a liquid may have to move, with the beats left until it does.
  std::map<int, int> unsettled;
};

/// Kept for every block that was ever loaded, while its nodes are stored only once they have changed.
struct Visit {
  /// Game time. Nothing when the block has never been active.
  std::optional<double> last_active;
  /// How many load-time actions the world had seen when the block was last brought up to date.
  std::uint64_t load_actions_seen = 0;

  bool operator==(const Visit&) const = default;
};

/// A box around the nodes of a block that give light.
struct Lamps {
  NodeArea area;
  int brightest = 0;
};

struct Block : NodeAttachments {
  Block(BlockPos at, BlockCells nodes) : pos(at), cells(std::move(nodes)) {}

  BlockPos pos;
  BlockCells cells;
  std::uint64_t revision = 0;

  /// A block that is not loaded is held for the engine's own use: to the rules it reads "ignore".
  bool loaded = false;
  bool active = false;
  /// Whether cells or attachments differ from what the storage, or else the generator, would give.
  bool unsaved = false;
  /// When it leaves memory unless it is active, by the store's clock.
  double expiry = 0;

  std::optional<Visit> visit, saved_visit;
  /// By periodic action: the runs to make up for.
  std::vector<float> missed_runs;
  /// Worked out when light needs it.
  std::optional<Lamps> lamps;
};

}  // namespace loam::headless
