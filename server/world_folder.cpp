/*
 * Prepares a world's folder, its database and its settings, and keeps track of whether the
 * settings have changed. The constructor goes from the overrides to the folder, the log, the
 * storage, the staged files and at last the settings, and a failure on the way ends it with an
 * exception. Messages that come before report_to() is called are kept and then passed on in order.
 * Later changes to the settings reach the disk through save_settings(), which gives them to the
 * staged files.
 */
#include "server/world_folder.h"

#include <filesystem>

#include "support/files.h"

namespace loam {
namespace {

constexpr std::string_view SETTINGS_FILE = "loam.conf";

// Serves as the content of loam.conf when there is none. Only enable_damage is set; the other
// settings are comments and have no effect until their `#` is removed.
constexpr std::string_view FIRST_SETTINGS = R"(# The settings of this world, one `key = value` a line.
enable_damage = true

# The others, with their defaults. Take the "#" away to change one.

# The world
# creative_mode = false
# mg_name = biomes
# time_speed = 72
# active_block_range = 3
# movement_gravity = 9.81
# static_spawnpoint =
# language =
# enable_fire = true
# The older form of that switch, which counts only while enable_fire is unset:
# disable_fire = false
# enable_bed_night_skip = true
# enable_bed_respawn = true

# Accounts; `name` is the administrator
# name =
# default_password =
# default_privs = interact,shout
# basic_privs = interact,shout

# Dropped items
# item_collection = true
# item_water_flow = true
# item_entity_ttl = 600

# Creatures
# mobs_spawn = true
# mobs_spawn_protected = true
# only_peaceful_mobs = false
# mob_chance_multiplier = 1
# mob_difficulty = 1
# Despite their names, "true" hides the health after a punch, and shows blood:
# mob_show_health = false
# mobs_disable_blood = false
# mobs_drop_items = true
# mobs_griefing = true
# remove_far_mobs = true
# max_objects_per_block = 99

# The server
# enable_rollback_recording = false
# rollback_keep_days = 30
# players_per_globalstep = 20
# profiler.load = false
# main_menu_script =
)";

}  // namespace

WorldFolder::WorldFolder(std::string path, const Names& overrides,
                         const std::function<void(const std::string&)>& keep_log_in)
    : path_(std::move(path)) {
  // Comes before anything is made on disk, so a malformed override stops the start without leaving
  // a new folder behind.
  for (const std::string& assignment : overrides) override_setting(assignment);

  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (error) throw std::system_error(error, concat("The world folder ", quote(path_), " cannot be used"));
  keep_log_in(log_path());

  // The staged files are given this storage, so it has to exist before them. Being declared
  // earlier in the class, it is also destroyed after them.
  storage_.emplace(file("world.sqlite"));
  // The callback holds `this`, so the WorldFolder must stay at its address while the files may
  // still report.
  files_.emplace(path_, *storage_, [this](LogLevel level, std::string_view text) { log(level, text); });
  read_settings();
  // A new world's file is written at once; it holds nothing that a save must agree with.
  if (!saved_settings_) {
    std::string text = settings_.text();
    if (const std::error_code error = write_file(file(SETTINGS_FILE), text))
      throw std::system_error(error, concat(file(SETTINGS_FILE), " cannot be written"));
    // Set only once the write has succeeded, so that save_settings() sees no change until the game
    // makes one.
    saved_settings_ = std::move(text);
  }
}

void WorldFolder::report_to(Log report) {
  report_ = std::move(report);
  // report_ is set by now, so the kept messages go out first, oldest first, before the settings
  // are told where to send their warnings. The exchange empties the list, so none is passed on
  // twice.
  for (const auto& [level, text] : std::exchange(pending_, {})) report_(level, text);
  settings_.report_warnings_to([this](std::string_view warning) { report_(LogLevel::warning, warning); });
}

void WorldFolder::log(LogLevel level, std::string_view text) {
  if (report_)
    report_(level, text);
  else
    pending_.emplace_back(level, text);
}

void WorldFolder::override_setting(std::string_view assignment) {
  // The first `=` divides the two, so `a=b=c` sets `a` to `b=c`. Blanks around the key are
  // dropped, while the value is handed on as it stands.
  const size_t equals = assignment.find('=');
  const std::string_view key = trim(assignment.substr(0, equals));
  if (equals == assignment.npos || !headless::SettingsStore::can_hold_key(key))
    throw std::runtime_error(concat("--set ", quote(assignment), ": expected KEY=VALUE"));
  // The value stays out of the message: it may be a password.
  if (!settings_.override_for_run(key, assignment.substr(equals + 1)))
    throw std::runtime_error(concat("--set ", key, ": the value holds a line break or another control character"));
}

void WorldFolder::read_settings() {
  const std::string path = file(SETTINGS_FILE);
  const FileText found = read_file(path);
  // A missing file is an ordinary start. Any other failure has to stop here, or the first settings
  // would stand in for a file that exists but could not be read.
  if (!found.text && !found.is_missing()) throw std::system_error(found.error, concat(path, " cannot be read"));
  settings_.read(found.text ? *found.text : FIRST_SETTINGS, path);
  // Keeps the store's own rendering and not the raw file, because save_settings() compares against
  // the same rendering. With no file it stays unset, which tells the constructor to write one.
  if (found.text) saved_settings_ = settings_.text();
}

void WorldFolder::save_settings() {
  std::string text = settings_.text();
  // Compares with the text last handed over, so calling this before each save costs no write while
  // nothing has changed.
  if (text == saved_settings_) return;
  // The files keep it until a save succeeds, unless a newer text comes first.
  files_->write(SETTINGS_FILE, text, FileAccess::usual);
  saved_settings_ = std::move(text);
}

}  // namespace loam
