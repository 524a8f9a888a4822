// The real game in a small, throw-away world, driven by console lines.
#pragma once

#include <sstream>

#include "engine/headless/settings_store.h"
#include "engine/headless/storage/storage.h"
#include "server/console.h"
#include "tests/fixture/temporary_folder.h"

namespace loam {

/// Set it up through `settings`, `storage` and `write`, then start it.
class TrialWorld {
 public:
  TrialWorld();

  /// A file in the world's folder.
  void write(std::string_view file, std::string_view text) const;
  /// The single player joins, with every privilege. Throws when the rules refuse to load.
  void start();
  /// Requires that no line stops the server.
  void play(std::string_view lines);
  /// Shuts down as at exit, and requires that the world starts again.
  void restart();

  Console& console() { return *console_; }

  headless::SettingsStore settings;
  headless::Storage storage{headless::Storage::IN_MEMORY};

 private:
  TemporaryFolder folder_;
  std::ostringstream printed_;
  Output output_{printed_, printed_};
  std::optional<GameServer> server_;
  std::optional<Console> console_;
};

/// One that is started once, and serves every input.
TrialWorld& shared_world();

}  // namespace loam
