#include "sethome/sethome.h"

#include <utility>

#include "default/position_lines.h"
#include "sethome/homes_file.h"
#include "support/files.h"
#include "support/position_text.h"

namespace loam::sethome {
namespace {
constexpr std::string_view HOME_ATTRIBUTE = "sethome:home", OLDER_FILE = "homes";
}

Sethome::Sethome(Core& core)
    : core_(core),
      older_file_(core.world_file(OLDER_FILE)),
      saves_with_world_(core.server.raises_on_save()),
      older_homes_(parse_homes(read_at_load(older_file_).text.value_or(""))) {
  register_commands();
  core.register_on_save(hook(&Sethome::save_with_world, *this));
}

void Sethome::register_commands() {
  const auto go_home = [this](std::string_view caller, std::string_view) {
    return go(caller) ? success("Teleported to home!") : failure("Set a home using /sethome");
  };
  const auto set_home = [this](std::string_view caller, std::string_view) {
    const Player* player = core_.players.get_player_by_name(caller);
    return player && set(caller, player->get_pos()) ? success("Home set!") : failure("Player not found!");
  };
  core_.register_privilege("home", "Can use /sethome and /home");
  core_.register_chatcommand("home",
                             {.description = "Teleport you to your home point", .privs = {"home"}, .func = go_home});
  core_.register_chatcommand("sethome", {.description = "Set your home point", .privs = {"home"}, .func = set_home});
}

bool Sethome::set(std::string_view name, Vec3 pos) {
  Player* player = core_.players.get_player_by_name(name);
  if (!player || !pos.is_finite()) return false;
  player->set_attribute(HOME_ATTRIBUTE, pos_to_string(pos));
  forget_older_home(name);
  return true;
}

/// An entry that cannot be taken out of the file does no harm, since the attribute wins.
void Sethome::forget_older_home(std::string_view name) {
  if (saves_with_world_) {
    // The attribute reaches the world's storage only with its next save, and the file must not lose the line before.
    // As the file is written anew at every home set, it is made where there was none.
    erase_key(older_homes_, name);
    is_file_behind_ = true;
    return;
  }
  StringMap<Vec3> others = older_homes_;
  erase_key(others, name);
  if (!write_file(older_file_, base::position_lines(others))) older_homes_ = std::move(others);
}

void Sethome::save_with_world(WorldFiles& files) {
  if (!std::exchange(is_file_behind_, false)) return;
  files.write(OLDER_FILE, base::position_lines(older_homes_), FileAccess::usual);
}

std::optional<Vec3> Sethome::get(std::string_view name) const {
  const Player* player = core_.players.get_player_by_name(name);
  if (!player) return {};
  if (const auto home = string_to_pos(player->get_attribute(HOME_ATTRIBUTE).value_or(""))) return home;
  const Vec3* older = lookup(older_homes_, name);
  return older ? std::optional(*older) : std::nullopt;
}

bool Sethome::go(std::string_view name) const {
  const auto home = get(name);
  if (home) core_.players.get_player_by_name(name)->set_pos(*home);
  return home.has_value();
}

}  // namespace loam::sethome
