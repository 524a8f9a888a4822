#include "engine/headless/area_keeper.h"

#include <algorithm>
#include <utility>

#include "engine/api/settings.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/players/player_roster.h"

namespace loam::headless {
namespace {
constexpr int DEFAULT_RANGE = 3;
/// Loading runs hooks, which may move a player again, and so on for ever.
constexpr int MAX_ROUNDS = 4;
}  // namespace

void AreaKeeper::follow_players() {
  if (held_.is_inside()) return;
  for (int round = 0; round < MAX_ROUNDS && find_centres(); ++round)
    hold([&] { world_.map.set_active_area(centres_, range_); });
}

bool AreaKeeper::find_centres() {
  const double wanted = world_.settings.get_number("active_block_range").value_or(DEFAULT_RANGE);
  const int range = std::max(0, to_int(wanted));
  SmallVector<BlockPos, 32> centres;
  for (const Player* player : world_.players.get_connected_players())
    centres.push_back(block_of(to_node(player->get_pos())));
  if (range == range_ && std::ranges::equal(centres, centres_)) return false;

  range_ = range;
  centres_.assign(centres.begin(), centres.end());
  return true;
}

}  // namespace loam::headless
