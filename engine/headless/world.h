// The headless engine: one running world, without graphics, sound, network or player physics.
#pragma once

#include <functional>
#include <memory>

#include "engine/api/client.h"
#include "engine/api/engine.h"
#include "engine/headless/players/connection.h"
#include "engine/headless/settings_store.h"

namespace loam::headless {

class ContentRegistry;
class InventoryStore;
class Screen;
class StagedFiles;
class Storage;
class VoxelMap;

inline constexpr double STEP_SECONDS = 0.05;

struct WorldOptions {
  /// The folder for the rules' own files; it must exist.
  std::string world_path;
  std::string game_path;
  bool singleplayer = true;
  /// Seeds a new world's map, and this run's random generators in place of the clock.
  std::optional<std::uint64_t> seed;
  /// False: the engine stands in for one that never tells the rules of a save.
  bool raises_on_save = true;
  /// Seconds since 1970, in place of the system's clock, so that a test can let days go by.
  std::function<std::int64_t()> unix_clock = {};
  /// The world's files, where the caller has made them over the same storage, to finish what the last save left before
  /// it reads files of its own. Else the world makes them.
  StagedFiles* files = nullptr;
};

/// Starts the client environment of a player who connects.
using ClientFactory = std::function<std::unique_ptr<ClientEvents>(Host&, Client&)>;

/// Construct it, let the rules load, start it, step it, shut it down. An exception from the rules passes through every
/// call, with host().blame() naming the module; the world can still be shut down afterwards.
class World {
 public:
  World(WorldOptions options, SettingsStore& settings, Storage& storage, Screen& screen);
  ~World();

  Host& host();
  Engine engine();
  ContentRegistry& content();
  VoxelMap& map();
  InventoryStore& inventories();

  /// `events` is called until shut_down returns.
  void start(Events& events, ClientFactory start_client);
  /// STEP_SECONDS of game time.
  void step();
  /// Lets the rules add their files, and saves the world as it is, in one transaction, with them and with what was
  /// written to files() since. Throws StorageError; then nothing of this save is lasting, and it all waits for the
  /// next. Throws IncompleteSave once the rest is saved, where the rules left a file out.
  void checkpoint();
  /// The files that go with the next save.
  WorldFiles& files();
  /// Whether the rules have asked for a shutdown whose time has come.
  bool shutdown_is_due() const;
  /// Lets the players leave, runs the shutdown callbacks, unloads the objects and saves. Throws StorageError.
  void shut_down();

  Refusal join(std::string_view name, std::string_view password);
  /// Null when nobody of that name is connected.
  Connection* connection(std::string_view name);

  /// Objects are numbered from 1 as they appear; no number is used twice in a run.
  std::uint64_t number_of(const Object& object) const;
  Object* object_numbered(std::uint64_t number) const;

  /// While on, every add_entity is refused, as an engine at its limit might.
  void refuse_spawns(bool refuse);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace loam::headless
