// A world for a benchmark: the real engine and the whole game, in memory, with nobody watching.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>

#include "engine/headless/screen.h"
#include "engine/headless/settings_store.h"
#include "engine/headless/storage/storage.h"
#include "server/game_server.h"
#include "tests/fixture/temporary_folder.h"

namespace loam {

inline constexpr int STEPS_A_SECOND = 20;

class BenchWorld : private headless::Screen {
 public:
  /// `settings` is the text of a settings file.
  explicit BenchWorld(std::string_view settings);

  Core& core() { return server_->core; }
  headless::World& world() { return server_->world; }

  /// Without a position, where the engine puts new players.
  Player& add_player(std::optional<Vec3> pos = {});
  void fill(NodePos min, NodePos max, std::string_view name);
  void wait(int seconds);

 private:
  void log(LogLevel, std::string_view) override {}
  void chat(std::string_view, std::string_view) override {}
  void form(std::string_view, std::string_view, std::string_view) override {}

  TemporaryFolder folder_;
  headless::SettingsStore settings_;
  headless::Storage storage_{headless::Storage::IN_MEMORY};
  std::optional<GameServer> server_;
};

/// What the process has on the heap now.
double heap_bytes();

}  // namespace loam
