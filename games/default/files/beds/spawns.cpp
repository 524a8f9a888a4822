// Keeping the respawn points in the world's folder.
#include "beds/beds.h"
#include "beds/spawn_file.h"
#include "default/position_lines.h"
#include "support/files.h"

namespace loam::beds {
namespace {
constexpr std::string_view SPAWN_FILE = "beds_spawns", OLDER_FILE = "beds_player_spawns";
}

void Beds::read_spawns() {
  const std::string path = core_.world_file(SPAWN_FILE);
  const FileText file = read_at_load(path);
  if (convert_older_spawns() || !file.text) return;

  SpawnFile parsed = parse_spawns(*file.text);
  spawn = std::move(parsed.spawns);
  saved_text_ = base::position_lines(spawn);
  if (parsed.is_whole) return;

  damaged_text_ = *file.text;
  if (keep_damaged_aside()) write_spawns();
}

/// False when there is no older file to go by.
bool Beds::convert_older_spawns() {
  const std::string path = core_.world_file(OLDER_FILE);
  const FileText file = read_at_load(path);
  if (file.is_missing()) return false;
  auto older = parse_older_spawns(*file.text);
  if (!older) {
    core_.log(LogLevel::warning, path, " is damaged, and is left alone");
    return false;
  }
  spawn = std::move(*older);
  if (write_spawns() && !set_file_aside(path, ".backup")) core_.log(LogLevel::error, "Cannot rename ", path);
  return true;
}

bool Beds::save_spawns() {
  // A file that cannot be replaced is refused at once, and said so, also when the world's save would take it.
  if (!keep_damaged_aside()) return false;
  return saves_with_world_ || write_spawns();
}

/// Copied before the spawns that could be read replace it, so that at every moment one of the two is in place. A copy
/// that fails, on a full disk say, is tried again at each write, so that the spawns are saved once it can be made.
bool Beds::keep_damaged_aside() {
  if (!damaged_text_) return true;
  const std::string path = core_.world_file(SPAWN_FILE);
  const auto aside = copy_file_aside(path, *damaged_text_, ".damaged");
  if (!aside) {
    core_.log(LogLevel::error, "Cannot write ", path, ": it is damaged, and could not be copied aside");
    return false;
  }
  core_.log(LogLevel::warning, path, " is damaged, and is kept as ", *aside);
  damaged_text_.reset();
  return true;
}

/// At once, also with an engine that raises on_save: while the world loads, nothing in it has changed yet that a
/// spawn must agree with, and the older or damaged file that the spawns come from must not go first.
bool Beds::write_spawns() {
  const std::string path = core_.world_file(SPAWN_FILE);
  const std::string text = base::position_lines(spawn);
  const std::error_code error = write_file(path, text);
  if (error) core_.log(LogLevel::error, "Cannot write ", path, ": ", error.message());
  if (!error) saved_text_ = text;
  return !error;
}

void Beds::save_with_world(WorldFiles& files) {
  std::string now = base::position_lines(spawn);
  if (now == saved_text_) return;
  // A damaged file that could not be copied aside at start goes aside with the save that replaces it, all or nothing.
  if (damaged_text_) {
    const std::string path = core_.world_file(SPAWN_FILE);
    const auto aside = aside_name(path, ".damaged");
    if (!aside) {
      core_.log(LogLevel::error, "Cannot write ", path, ": it is damaged, and no name to keep it under can be found");
      return;
    }
    files.write(std::string_view(*aside).substr(aside->rfind('/') + 1), *damaged_text_, FileAccess::usual);
    core_.log(LogLevel::warning, path, " is damaged, and is kept as ", *aside, " with the world's save");
    damaged_text_.reset();
  }
  files.write(SPAWN_FILE, now, FileAccess::usual);
  saved_text_ = std::move(now);
}

void Beds::set_spawns() {
  for (const Player* sleeper : core_.players.get_connected_players())
    if (player.contains(sleeper->name()) && !core_.is_protected(to_node(sleeper->get_pos()), sleeper->name()))
      spawn[sleeper->name()] = sleeper->get_pos();
  save_spawns();
}

}  // namespace loam::beds
