// "beds_spawns", "beds_player_spawns" and "homes". What is read from them is written out again.
#include "beds/spawn_file.h"
#include "default/position_lines.h"
#include "fuzz/harness.h"
#include "sethome/homes_file.h"

namespace loam {

void fuzz(std::string_view bytes) {
  for (const auto& spawns :
       {beds::parse_spawns(bytes).spawns, beds::parse_older_spawns(bytes).value_or(StringMap<Vec3>())}) {
    const beds::SpawnFile again = beds::parse_spawns(base::position_lines(spawns));
    require(again.is_whole && again.spawns.size() == spawns.size(), "every respawn point reads back");
  }
  const StringMap<Vec3> homes = sethome::parse_homes(bytes);
  require(sethome::parse_homes(base::position_lines(homes)).size() == homes.size(), "every home reads back");
}

}  // namespace loam
