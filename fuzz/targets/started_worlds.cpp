// What a reader accepts must also be safe to play with. The first line names a file or a row; the rest is its content.
#include "engine/headless/storage/compression.h"
#include "fuzz/harness.h"
#include "fuzz/trial_world.h"

namespace loam {

namespace {

constexpr std::string_view FILES[] = {"auth.txt", "beds_spawns", "beds_player_spawns", "homes", "armor.conf"};

// Goes through what the installed content can shape: armor, inventories, the node at the origin,
// homes, logins and respawning.
constexpr std::string_view PLAY =
    "/giveme gorvane:helmet_steel\n/giveme default:apple\nput main:1 player_armor/armor:1\nwait 1.2\nme\nlook\ninv\n"
    "node 0,0,0\nclick 0,0,0\nput 0,0,0/main:1 main:9\nput main:2 craft:1\ncraft\ndrop\nwield default:apple\nuse\n"
    "dig 0,0,0\ndig 1,0,0\n/spawnentity mobs_monster:zombie\n/last-login\n/home\n/spawn\nwait "
    "0.3\n/kill\nrespawn\nwait 0.1";

// Puts the content where the started world will read it, so it must run before start(). Returns
// false for an unknown name, and the input is then dropped without starting a server. After "fact
// " the rest is the record's name: "fact clock" stores under "clock". A block is compressed here,
// so that the input's bytes are the block's plain content.
bool install(TrialWorld& world, std::string_view name, std::string_view bytes) {
  using Storage = headless::Storage;
  if (std::ranges::count(FILES, name) > 0)
    world.write(name, bytes);
  else if (name == "settings")
    world.settings.read(bytes, name);
  else if (name == "player")
    world.storage.store(Storage::NamedTable::players, "player", bytes);
  else if (name == "objects")
    world.storage.store(Storage::BlockTable::objects, {}, bytes);
  else if (name == "block")
    world.storage.store(Storage::BlockTable::nodes, {}, headless::compress(bytes));
  else if (name == "visit")
    world.storage.store(Storage::BlockTable::visits, {}, bytes);
  else if (name.starts_with("fact "))
    world.storage.store(Storage::NamedTable::world, name.substr(5), bytes);
  else
    return false;
  return true;
}

}  // namespace

void fuzz(std::string_view bytes) {
  const size_t line_end = bytes.find('\n');
  // Without a line end there is no name to tell from content.
  if (line_end == bytes.npos) return;
  TrialWorld world;
  try {
    if (!install(world, bytes.substr(0, line_end), bytes.substr(line_end + 1))) return;
    world.start();
  } catch (const std::runtime_error&) {
    return;  // To refuse the start is sound.
  }
  // Outside the try block on purpose: once a world has started, an exception from playing or
  // restarting escapes and counts as a failure.
  world.play(PLAY);
  world.restart();
}

}  // namespace loam
