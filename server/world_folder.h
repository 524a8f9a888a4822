// A world's folder: its settings in loam.conf, its database, and its log.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless/settings_store.h"
#include "engine/headless/storage/staged_files.h"
#include "engine/headless/storage/storage.h"

namespace loam {

class WorldFolder {
 public:
  /// Makes what is missing, holds the world against other processes, and finishes what a save cut short left, before
  /// it reads the settings. `overrides` are KEY=VALUE, for this run only. Throws an error that names what cannot be
  /// used. `keep_log_in` is given the path of loam.log as soon as the folder is there, so that what refuses the start
  /// after that can be recorded in it.
  WorldFolder(
      std::string path, const Names& overrides,
      const std::function<void(const std::string&)>& keep_log_in = [](const std::string&) {});

  headless::SettingsStore& settings() { return settings_; }
  headless::Storage& storage() { return *storage_; }
  /// For the world, which saves through them.
  headless::StagedFiles& files() { return *files_; }
  std::string log_path() const { return file("loam.log"); }
  using Log = headless::StagedFiles::Log;
  /// What the settings and the files have to say, from the start on.
  void report_to(Log report);

  /// Hands loam.conf to the world's next save when the game has changed a setting since the last.
  void save_settings();

 private:
  std::string file(std::string_view name) const { return concat(path_, '/', name); }
  void override_setting(std::string_view assignment);
  void read_settings();

  std::string path_;
  headless::SettingsStore settings_;
  /// Nothing while there is no file.
  std::optional<std::string> saved_settings_;
  std::optional<headless::Storage> storage_;
  std::optional<headless::StagedFiles> files_;
  void log(LogLevel level, std::string_view text);

  Log report_;
  /// What the files said before anyone listened.
  std::vector<std::pair<LogLevel, std::string>> pending_;
};

}  // namespace loam
