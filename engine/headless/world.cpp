/*
 * Owns the pieces of one running world and fixes the order in which they are built, started,
 * stepped, saved and shut down. The pieces reach one another through the Subsystems that Parts
 * fills, and the map calls back into Parts through MapSurroundings. The rules are called through
 * the Events that start hands over; before that, step must not be called, a checkpoint saves
 * without asking the rules, and shut_down does nothing. What the pieces save becomes lasting with
 * the commit of the files, which ends a checkpoint.
 */
#include "engine/headless/world.h"

#include <exception>
#include <random>

#include "engine/headless/area_keeper.h"
#include "engine/headless/event_scope.h"
#include "engine/headless/items/content_registry.h"
#include "engine/headless/items/inventory_store.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/objects/object_archive.h"
#include "engine/headless/objects/object_table.h"
#include "engine/headless/players/ban_list.h"
#include "engine/headless/players/connected_player.h"
#include "engine/headless/players/player_roster.h"
#include "engine/headless/process_host.h"
#include "engine/headless/screen_effects.h"
#include "engine/headless/server_control.h"
#include "engine/headless/storage/staged_files.h"
#include "engine/headless/storage/storage.h"
#include "engine/headless/world_clock.h"
#include "support/position_text.h"

namespace loam::headless {
namespace {

// The comparison is exact: a step of 0.05 holds with 20 steps a second, and step() counts on it
// for its once-a-second work.
static_assert(STEP_SECONDS == 1.0 / STEPS_PER_SECOND);

StagedFiles::Log log_to(Host& host) {
  return [&host](LogLevel level, std::string_view text) { host.log(level, text); };
}

// Parts calls this twice: a given seed goes to both places, and without one each gets a draw of
// its own.
std::uint64_t choose_seed(const WorldOptions& options) { return options.seed ? *options.seed : std::random_device()(); }

MapgenParams new_map_params(const WorldOptions& options, const Settings& settings) {
  return {.mgname = settings.get("mg_name").value_or("biomes"), .seed = choose_seed(options)};
}

}  // namespace

// Members are built in the order of their declaration, whatever the order of the initializers, and
// destroyed in reverse. `world` binds references to pieces that are not built yet, so a
// constructor may store them but must not use them. The references and the captured `this` also
// mean that Parts must stay at one address.
struct World::Parts final : MapSurroundings {
  Parts(WorldOptions given, SettingsStore& settings, Storage& storage, Screen& screen)
      : options(std::move(given)),
        host(world),
        world{options, settings, storage, screen, effects, host.blame(), scope, clock,
              content, store,    map,     area,   objects, archive,      bans,  players},
        files(options.files ? *options.files : own_files.emplace(options.world_path, storage, log_to(host))),
        clock(storage),
        bans(storage),
        effects(screen),
        map(content, storage, host.blame(), *this, new_map_params(options, settings), choose_seed(options)) {}

  Inventories& inventories() override { return store; }
  double game_time() const override { return clock.game_time(); }
  double timeofday() const override { return clock.timeofday(); }
  std::int64_t unix_time() const override { return host.unix_time(); }
  bool records_rollback() const override { return server.records_rollback(); }
  double rollback_keep_days() const override { return world.settings.for_steps().rollback_keep_days; }
  int count_objects(BlockPos block) const override { return objects.count_in(block); }
  std::uint64_t object_revision() const override { return objects.grid_revision(); }
  void on_block_activated(BlockPos block) override { archive.activate(block); }

  void on_block_generated(BlockPos block) override {
    // Blocks generated before start has set `events` are not announced to the rules.
    if (world.events) area.hold([&] { world.events->on_generated(block.min_node(), block.max_node()); });
  }

  void on_stack_displaced(NodePos pos, const ItemStack& stack) override {
    map.load_block(block_of(pos));
    if (!world.events->spawn_item(pos, stack))
      host.log(LogLevel::warning, concat("There is no place for ", stack.to_string(), " at ", pos_to_string(pos)));
  }

  // Follows the players again after each disconnection: two waiting players make three passes, the
  // last of which finds nobody left to disconnect.
  void settle() {
    do area.follow_players();
    while (players.disconnect_next());
  }

  WorldOptions options;
  // Stands before `world`, whose initializer already calls host.blame().
  ProcessHost host;
  Subsystems world;
  /// After `world`, since what a killed save left is put right at once, and the host logs through `world`.
  std::optional<StagedFiles> own_files;
  StagedFiles& files;
  EventScope scope{[this] { settle(); }};
  WorldClock clock;
  BanList bans;
  ScreenEffects effects;
  ServerControl server{world};
  ContentRegistry content;
  InventoryStore store{world};
  AreaKeeper area{world};
  VoxelMap map;
  ObjectTable objects{world};
  ObjectArchive archive{world};
  PlayerRoster players{world};
  bool stopped = false;
};

World::World(WorldOptions options, SettingsStore& settings, Storage& storage, Screen& screen)
    : parts_(std::make_unique<Parts>(std::move(options), settings, storage, screen)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
World::~World() = default;

Host& World::host() { return parts_->host; }
ContentRegistry& World::content() { return parts_->content; }
VoxelMap& World::map() { return parts_->map; }
InventoryStore& World::inventories() { return parts_->store; }

Engine World::engine() {
  Parts& parts = *parts_;
  return {parts.content, parts.map, parts.objects, parts.players, parts.store, parts.effects, parts.server};
}

void World::start(Events& events, ClientFactory start_client) {
  parts_->content.finish_loading();
  parts_->map.start();
  parts_->players.start(std::move(start_client));
  // Comes last, so that an exception from an earlier stage leaves the world unstarted, and
  // shut_down then returns at once.
  parts_->world.events = &events;
}

void World::step() {
  const Subsystems& world = parts_->world;
  world.scope.run([&] {
    world.clock.step(world.settings.for_steps().time_speed);
    world.events->on_step(STEP_SECONDS);
    world.objects.step(STEP_SECONDS);
    world.players.step(STEP_SECONDS);
    world.area.follow_players();
    world.area.hold([&] {
      // At 20 steps a second this holds when the count is 20, 40, 60 and so on.
      if (world.clock.steps() % STEPS_PER_SECOND == 0) world.archive.unload_strays();
      world.map.step(STEP_SECONDS);
    });
  });
  // Stands outside the scope, so that objects removed during the step are not freed while its
  // callbacks may still be running.
  world.objects.free_removed();
}

void World::checkpoint() {
  const Subsystems& world = parts_->world;
  // A failing hook must not keep the world from being saved.
  std::exception_ptr failure;
  try {
    // Runs ahead of the saves, so that files the rules add here, and changes they make to the
    // world, go into the same commit.
    if (world.events && world.options.raises_on_save) world.scope.run([&] { world.events->on_save(parts_->files); });
  } catch (...) {
    failure = std::current_exception();
  }
  world.archive.save_snapshots();
  world.players.save();
  world.map.save();
  world.clock.save();
  parts_->files.commit();
  // The caller gets the hook's exception although the save is lasting by now; if the commit itself
  // throws, that exception is the one that leaves.
  if (failure) std::rethrow_exception(failure);
}

WorldFiles& World::files() { return parts_->files; }

bool World::shutdown_is_due() const { return parts_->server.shutdown_is_due(); }

void World::shut_down() {
  const Subsystems& world = parts_->world;
  if (!world.events) return;

  // A failing hook must keep neither the other stages from running nor the world from being saved.
  std::exception_ptr failure;
  // Runs one stage and keeps the first exception alone, for the end of the shutdown.
  const auto attempt = [&](const auto& stage) {
    try {
      world.area.hold([&] { world.scope.run(stage); });
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  };
  // The stages run once. A second call, as after a save that failed, goes straight to saving
  // again.
  if (!std::exchange(parts_->stopped, true)) {
    const auto farewell = shutdown_is_due() ? std::optional(parts_->server.farewell()) : std::nullopt;
    for (const std::string& name : world.players.connected_names())
      attempt([&] { world.players.disconnect_later(name, farewell); });
    attempt([&] { world.events->on_shutdown(); });
    // Follows on_shutdown, so that the callback still finds the objects loaded.
    attempt([&] { world.archive.unload_all(); });
  }
  try {
    checkpoint();
  } catch (const IncompleteSave&) {
    // The rest was saved, and what was left out waits in no copy that a later start could take for saved.
    parts_->files.close();
    throw;
  }
  // Reached once the save is through; a StorageError of another kind leaves the files open for
  // another call.
  parts_->files.close();
  if (failure) std::rethrow_exception(failure);
}

Refusal World::join(std::string_view name, std::string_view password) {
  Refusal refusal;
  parts_->scope.run([&] { refusal = parts_->players.join(name, password); });
  return refusal;
}

Connection* World::connection(std::string_view name) {
  ConnectedPlayer* player = parts_->players.find_connected(name);
  return player ? &player->connection() : nullptr;
}

std::uint64_t World::number_of(const Object& object) const { return parts_->objects.body_of(object).number; }

Object* World::object_numbered(std::uint64_t number) const { return parts_->objects.numbered(number); }

void World::refuse_spawns(bool refuse) { parts_->objects.refuse_spawns(refuse); }

}  // namespace loam::headless
