// Keeps entities with their blocks while those are not active, and across runs.
//
// A block's row in the storage holds its dormant entities, followed by snapshots of those that were active there at the
// last checkpoint. This run skips the snapshots; the next finds them dormant like the rest. Every commit comes right
// after save_snapshots, so whenever the process dies, the file holds each entity exactly once.
#pragma once

#include <map>

#include "engine/headless/map/area.h"
#include "engine/headless/objects/stored_object.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

struct Body;

class ObjectArchive {
 public:
  explicit ObjectArchive(const Subsystems& world) : world_(world) {}

  /// Wakes the block's entities. One whose name is not registered stays dormant.
  void activate(BlockPos block);
  /// Stores and removes the entities outside the active blocks.
  void unload_strays();
  void unload_all();
  void save_snapshots();
  /// Forgets what is stored in a box of blocks.
  void drop(BlockArea area);

 private:
  using ByBlock = std::map<BlockPos, StoredObjects>;

  template <class Predicate>
  std::vector<Body*> entities_where(Predicate wanted) const;
  void unload(const std::vector<Body*>& bodies);
  void add_to(ByBlock& blocks, const Body& body, std::string staticdata) const;

  StoredObjects read_dormant(BlockPos block);
  void write(BlockPos block, StoredObjects dormant, StoredObjects snapshots = {});
  void add_dormant(BlockPos block, const StoredObjects& objects);

  const Subsystems& world_;
  /// For each row that ends in snapshots, how many dormant entities come before them.
  std::map<BlockPos, size_t> dormant_counts_;
};

}  // namespace loam::headless
