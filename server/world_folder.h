// A world's folder: its settings in loam.conf, its database, and its log.
#pragma once

#include <optional>
#include <string>

#include "engine/headless/settings_store.h"
#include "engine/headless/storage/storage.h"

namespace loam {

class WorldFolder {
 public:
  /// Makes what is missing, and holds the world against other processes. `overrides` are KEY=VALUE, for this run only.
  /// Throws an error that names what cannot be used.
  WorldFolder(std::string path, const Names& overrides);

  headless::SettingsStore& settings() { return settings_; }
  headless::Storage& storage() { return *storage_; }
  std::string log_path() const { return file("loam.log"); }

  /// Writes loam.conf when the game has changed a setting. Throws, and leaves the old file, when it cannot.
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
};

}  // namespace loam
