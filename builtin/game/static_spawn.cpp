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

}  // namespace

void load_static_spawn(Core& core) {
  if (const auto text = core.settings.get("static_spawnpoint"); text && !text->empty() && !string_to_pos(*text))
    core.log(LogLevel::warning, "The setting static_spawnpoint is no position: ", quote(*text));
  core.register_on_newplayer(hook(put_at_spawn, core));
  core.register_on_respawnplayer(hook(put_at_spawn, core));
}

}  // namespace loam
