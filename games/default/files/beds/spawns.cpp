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
  const FileText file = read_at_load(core_.world_file(SPAWN_FILE));
  if (file.text) {
    SpawnFile parsed = parse_spawns(*file.text);
    spawn = std::move(parsed.spawns);
    if (!parsed.is_whole) damaged_text_ = *file.text;
  }
  saved_text_ = base::position_lines(spawn);
  read_older_spawns(file.text.has_value());
  if (damaged_text_ || is_converting_) mended_text_ = base::position_lines(spawn);
  // With an engine that raises on_save, the first save mends and converts: a start that is refused after this module
  // has loaded leaves the folder as it was.
  if (!saves_with_world_) mend_and_convert();
}

/// The older file's spawns join those that "beds_spawns" holds, which win where both name a player: only the game of
/// today writes that file, so a spawn in it is the later one, and a kill in the middle of a conversion leaves both
/// files with the same spawns.
void Beds::read_older_spawns(bool is_beside_spawn_file) {
  const std::string path = core_.world_file(OLDER_FILE);
  const FileText file = read_at_load(path);
  if (file.is_missing()) return;
  const auto older = parse_older_spawns(*file.text);
  if (!older) return core_.log(LogLevel::warning, path, " is damaged, and is left alone");
  for (const auto& [name, pos] : *older) spawn.try_emplace(name, pos);
  if (is_beside_spawn_file)
    core_.log(LogLevel::warning, path, " is there beside ", core_.world_file(SPAWN_FILE),
              ": the spawns of both are taken, and where both name a player, those of ", SPAWN_FILE, ", the newer");
  is_converting_ = true;
}

/// Each step writes at once, the new file before the older goes, so that a kill leaves the spawns in one file or both.
void Beds::mend_and_convert() {
  if (!mended_text_) return;
  const std::string text = *std::exchange(mended_text_, std::nullopt);
  if (!keep_damaged_aside() || !write_spawns(text) || !is_converting_) return;
  const std::string path = core_.world_file(OLDER_FILE);
  if (!set_file_aside(path, ".backup")) core_.log(LogLevel::error, "Cannot rename ", path);
}

bool Beds::save_spawns() {
  // A file that cannot be replaced is refused at once, and said so, also when the world's save would take it.
  if (!keep_damaged_aside()) return false;
  return saves_with_world_ || write_spawns(base::position_lines(spawn));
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

/// At once, also with an engine that raises on_save, where the text is the one that the world started with, which
/// agrees with the map of any save; and the older or damaged file that the spawns come from must not go first.
bool Beds::write_spawns(const std::string& text) {
  const std::string path = core_.world_file(SPAWN_FILE);
  const std::error_code error = write_file(path, text);
  if (error) core_.log(LogLevel::error, "Cannot write ", path, ": ", error.message());
  if (!error) saved_text_ = text;
  return !error;
}

void Beds::save_with_world(WorldFiles& files) {
  mend_and_convert();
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
