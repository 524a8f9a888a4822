// A world run by a program of its own: Sam grants himself the right to give, gets a furnace, fuel and cobblestone by
// chat commands, sets the furnace on a floor and fills it, and game time passes until the stone is cooked. Run again on
// the same folder, the world goes on from where the last run saved it.
#include <cmath>
#include <filesystem>
#include <iostream>

#include "builtin/client/client_core.h"
#include "builtin/core.h"
#include "engine/headless/items/content_registry.h"
#include "engine/headless/screen.h"
#include "engine/headless/settings_store.h"
#include "engine/headless/storage/storage.h"
#include "engine/headless/world.h"
#include "games/default/game.h"

namespace {

using namespace loam;

/// Where the engine sends what a player's screen would show, and its log.
class Terminal final : public headless::Screen {
 public:
  void log(LogLevel level, std::string_view text) override {
    if (level >= LogLevel::warning) std::cerr << level_name(level) << ": " << text << '\n';
  }
  void chat(std::string_view player, std::string_view text) override {
    std::cout << "to " << player << ": " << text << '\n';
  }
  void form(std::string_view, std::string_view, std::string_view) override {}
};

/// A person at a player's client, who acts through the engine as the client would: never on the rules directly.
class Person {
 public:
  Person(headless::World& world, std::string name) : world_(world), name_(std::move(name)) {
    if (const headless::Refusal refusal = world.join(name_, "")) fail("cannot join", *refusal);
  }

  void say(std::string_view line) { check(connection().say(line), line); }

  /// Wields the first stack of `item` in "main" and right-clicks the top of `node`.
  void place_on(NodePos node, std::string_view item) {
    check(connection().wield(slot_of(item)), "wield");
    check(connection().click({.type = PointedThing::Type::node, .under = node, .above = node.above()}), "place");
  }

  /// Moves `count` of the first stack of `item` in "main" into a list of a node's inventory.
  void put(std::string_view item, int count, NodePos node, std::string list) {
    const headless::Slot from{InventoryLocation::of_player(name_), "main", slot_of(item)};
    check(connection().put(from, {InventoryLocation::of_node(node), std::move(list), 0}, count), "put");
  }

 private:
  /// Looked up anew each time, because any action can end the connection.
  headless::Connection& connection() {
    headless::Connection* connection = world_.connection(name_);
    if (!connection) fail("is gone", "");
    return *connection;
  }

  int slot_of(std::string_view item) {
    const std::vector<ItemStack> main = connection().player().get_inventory().get_list("main");
    for (size_t index = 0; index < main.size(); ++index)
      if (main[index].name() == item) return static_cast<int>(index);
    fail("holds no", item);
  }

  void check(const headless::Refusal& refusal, std::string_view action) const {
    if (refusal) fail(concat("is refused ", action, ':'), *refusal);
  }

  [[noreturn]] void fail(std::string_view what, std::string_view detail) const {
    throw std::runtime_error(concat(name_, ' ', what, ' ', detail));
  }

  headless::World& world_;
  std::string name_;
};

void wait(headless::World& world, double seconds) {
  for (long steps = std::lround(seconds / headless::STEP_SECONDS); steps > 0; --steps) world.step();
}

void play(const std::string& folder) {
  headless::SettingsStore settings;
  // A new world of sunlit air, so that the scene is the same on every machine.
  settings.set("mg_name", "singlenode");
  headless::Storage storage(folder + "/world.sqlite");
  Terminal terminal;
  headless::World world({.world_path = folder, .game_path = LOAM_GAME_PATH, .seed = 1}, settings, storage, terminal);

  // The rules take in their definitions through the engine, then the engine calls them through core.events().
  Core core(world.host(), world.engine(), world.content());
  load_game(core);
  world.start(core.events(), [](Host& host, Client& client) { return std::make_unique<ClientCore>(host, client); });

  Person sam(world, "sam");
  world.step();  // The blocks around Sam become active.
  sam.say("/grantme give");

  constexpr NodePos FLOOR{0, -1, 2};
  constexpr NodePos FURNACE = FLOOR.above();
  // A stone in the air to set the furnace on: no player could place it there, so the program does.
  if (core.map.get_node(FLOOR).is_air()) core.map.set_node(FLOOR, "default:stone");
  if (core.map.get_node(FURNACE).is_air()) {
    sam.say("/giveme default:furnace");
    sam.place_on(FLOOR, "default:furnace");
  }
  sam.say("/giveme default:cobble 3");
  sam.say("/giveme default:coal_lump");
  sam.put("default:cobble", 3, FURNACE, "src");
  sam.put("default:coal_lump", 1, FURNACE, "fuel");

  // The furnace cooks an item in 3 s, by a node timer that the engine runs in its steps.
  wait(world, 10);
  std::cout << "On the floor stands " << core.map.get_node(FURNACE).name() << ".\nThe furnace holds";
  for (const ItemStack& stack : core.map.get_inventory(FURNACE).get_list("dst"))
    if (!stack.empty()) std::cout << ' ' << stack.to_string();
  std::cout << ".\nThe time of day is " << core.server.get_timeofday() << ".\n";

  world.shut_down();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " WORLD_FOLDER\n";
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    play(argv[1]);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
