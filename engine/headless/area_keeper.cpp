/*
 * Hands the map the blocks that connected players stand in, as its active area, whenever those or
 * the range have changed. The map call runs inside hold, so a nested follow_players returns at
 * once, and the loop looks again afterwards for players whom hooks have moved.
 */
#include "engine/headless/area_keeper.h"

#include <algorithm>
#include <utility>

#include "engine/headless/map/voxel_map.h"
#include "engine/headless/players/player_roster.h"
#include "engine/headless/settings_store.h"

namespace loam::headless {
namespace {
/// Loading runs hooks, which may move a player again, and so on for ever.
constexpr int MAX_ROUNDS = 4;
}  // namespace

void AreaKeeper::follow_players() {
  if (held_.is_inside()) return;
  for (int round = 0; round < MAX_ROUNDS && find_centres(); ++round)
    hold([&] { world_.map.set_active_area(centres_, range_); });
}

bool AreaKeeper::find_centres() {
  const int range = world_.settings.for_steps().active_block_range;
  SmallVector<BlockPos, 32> centres;
  for (const Player* player : world_.players.get_connected_players())
    centres.push_back(block_of(to_node(player->get_pos())));
  if (range == range_ && std::ranges::equal(centres, centres_)) return false;

  // Stored before the map is called, so that the next round compares with what was last asked for
  // and the loop can end.
  range_ = range;
  centres_.assign(centres.begin(), centres.end());
  return true;
}

}  // namespace loam::headless
