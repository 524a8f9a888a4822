// Periodic node actions. The active blocks are dealt into shifts, which take their turns over the last second of an
// action's interval, so that no step has all the work and yet every block has had one run when the interval ends.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/api/blame.h"
#include "engine/api/node_actions.h"
#include "engine/headless/map/block_store.h"
#include "engine/headless/map/map_surroundings.h"
#include "support/random.h"

namespace loam::headless {

class PeriodicActions {
 public:
  PeriodicActions(ContentRegistry& content, BlockStore& blocks, Blame& blame, MapSurroundings& surroundings,
                  std::uint64_t seed)
      : content_(content), blocks_(blocks), blame_(blame), surroundings_(surroundings), random_(seed) {}

  void start();
  void set_blocks(std::span<Block* const> active);
  void add_missed_runs(Block& block, double seconds_inactive) const;
  void step(double dtime);

 private:
  static constexpr int SHIFTS = 20;

  struct Action {
    const AbmDefinition* definition;
    const NodeSet* nodes;
    /// Null when any will do.
    const NodeSet* neighbors;
    double interval;
    /// The next turn, counted over all shifts since the world was made.
    std::int64_t turn = 0;

    double due_time() const;
    void skip_to(double time);
  };

  /// Where in a block an action's nodes stand. Most blocks do not change from one run to the next.
  struct Candidates {
    const Action* action;
    std::uint64_t revision;
    std::vector<std::uint16_t> indices;
  };

  struct Member {
    Block* block;
    std::vector<Candidates> known;

    const std::vector<std::uint16_t>& candidates(const Action& action);
  };

  void run(std::size_t action_index, Member& member);
  void draw_hits(const Action& action, Member& member, double chance);
  bool may_have_neighbors(const Action& action, BlockPos block) const;
  bool has_neighbor(NodePos pos, const NodeSet& wanted) const;
  ObjectCounts count_objects(BlockPos block) const;

  ContentRegistry& content_;
  BlockStore& blocks_;
  Blame& blame_;
  MapSurroundings& surroundings_;
  Random random_;

  std::vector<Action> actions_;
  std::array<std::vector<Member>, SHIFTS> shifts_;
  std::vector<NodePos> hits_;
  double clock_ = 0;
};

}  // namespace loam::headless
