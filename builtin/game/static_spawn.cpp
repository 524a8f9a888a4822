// Puts new and respawning players at the setting `static_spawnpoint`, where that is given.
#include "builtin/game/init.h"
#include "support/position_text.h"

namespace loam {
namespace {

bool put_at_spawn(Core& core, Player& player) {
  const auto spawn = core.settings.get_pos("static_spawnpoint");
  if (spawn) player.set_pos(*spawn);
  return spawn.has_value();
}

/// Once, at start: a spawn point that cannot be used.
void warn_of_unusable_spawn(Core& core) {
  const auto text = core.settings.get("static_spawnpoint");
  if (!text || text->empty() || core.settings.get_pos("static_spawnpoint")) return;
  core.log(LogLevel::warning, "The setting static_spawnpoint ",
           string_to_pos(*text) ? "lies outside the map" : "is no position", ": ", quote(*text),
           "; players spawn where the map chooses instead");
}

}  // namespace

void load_static_spawn(Core& core) {
  warn_of_unusable_spawn(core);
  core.register_on_newplayer(hook(put_at_spawn, core));
  core.register_on_respawnplayer(hook(put_at_spawn, core));
}

}  // namespace loam
