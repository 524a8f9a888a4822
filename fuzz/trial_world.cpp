/*
 * Runs a game server on a temporary folder and in-memory storage, and feeds it console lines. The
 * constructor only changes settings; start() builds the server and then the console upon it, so
 * play() and console() need it first. A restart keeps the folder, settings and storage, which is
 * how saved state reaches the next server.
 */
#include "fuzz/trial_world.h"

#include <fstream>

#include "fuzz/harness.h"

namespace loam {

TrialWorld::TrialWorld() {
  settings.override_for_run("mg_name", "singlenode");
  settings.override_for_run("active_block_range", "1");
  settings.set("enable_damage", "true");
  settings.set("mobs_spawn", "false");
}

void TrialWorld::write(std::string_view file, std::string_view text) const {
  std::ofstream(concat(folder_.path, '/', file), std::ios::binary) << text;
}

void TrialWorld::start() {
  server_.emplace(headless::WorldOptions{folder_.path, default_game_path(), true, 1}, settings, storage, output_);
  console_.emplace(*server_, output_);
  console_->start();
  play("/grantme all");
}

void TrialWorld::play(std::string_view lines) {
  for (const std::string& line : split(lines, "\n")) {
    console_->run(line);
    require(!console_->has_ended(), concat("the server runs on after `", line, "`:\n", printed_.str()));
    // Cleared after each line, so that a failure shows the output of the line that caused it.
    printed_.str("");
  }
}

void TrialWorld::restart() {
  server_->world.shut_down();
  // The console refers to the server that start() is about to replace, so it goes first.
  console_.reset();
  start();
}

TrialWorld& shared_world() {
  static TrialWorld world;
  [[maybe_unused]] static const bool started = (world.start(), true);
  return world;
}

}  // namespace loam
