// LOAM_KILLS and LOAM_SEED set how often the program is killed, and when.
#include <gmock/gmock.h>

#include <ostream>
#include <thread>

#include "tests/fixture/test_world.h"
#include "tests/server/child_process.h"

namespace loam {
namespace {

using namespace std::chrono_literals;

constexpr int DIAMONDS = 60;
/// In two blocks and a cart, so that three rows of the database and the carts' file must agree.
constexpr std::string_view PLACES[] = {"", "2,0,2/", "-2,0,-2/", "railcart_1/"};
/// Not one that a single player holds anyway.
constexpr std::string_view PRIVILEGE = "bring";
/// A setting that nothing in the trial's world depends on, which loam.conf keeps.
constexpr std::string_view SETTING = "mob_difficulty";
/// Prints every slot that may hold a diamond, the node that numbers the saves, and the player's privileges.
constexpr std::string_view LOOK = "\ninv\ninv 2,0,2\ninv -2,0,-2\ninv railcart_1\nnode 0,3,0\n/privs";

/// What a save leaves of the script besides the diamonds, whose number never changes. The database holds the node,
/// the accounts' file the privilege and loam.conf the setting, so a triple that no save wrote is a save of which one
/// file was lost.
struct Saved {
  int param2 = 0;
  bool holds = false;
  int setting = 1;
  friend bool operator==(const Saved&, const Saved&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Saved& saved) {
    return out << "param2=" << saved.param2 << (saved.holds ? " with " : " without ") << PRIVILEGE << ", " << SETTING
               << '=' << saved.setting;
  }
};

class SuddenDeath : public testing::Test {
 protected:
  ChildProcess start(std::string_view script) {
    folder.write("script", script);
    return {{"--world", folder.path("world"), "--set", "mg_name=singlenode", "--set", "active_block_range=1", "--set",
             "mobs_spawn=false", folder.path("script")},
            folder.path("output")};
  }
  std::string output() const { return folder.read("output").value_or(""); }

  /// Moves diamonds about, grants and revokes a privilege, and saves, for much longer than it is let live. A node's
  /// param2 numbers the saves.
  std::string busy_script() {
    std::string script = "echo ready\n";
    std::optional<bool> holds;
    std::optional<int> setting;
    privilege_at_save = {holds};
    setting_at_save = {setting};
    for (int round = 1; round <= 20'000; ++round) {
      for (int move = 0; move < 3; ++move) {
        const Names slots = {slot(), slot()};
        script += concat("put ", join(slots, " "), ' ', random.between(1, 20), '\n');
      }
      // Each undoes the one before; the first is a revoke, since the world begins with every privilege.
      if (random.one_in(3)) {
        holds = !holds.value_or(true);
        script += concat(*holds ? "/grant" : "/revoke", " player ", PRIVILEGE, '\n');
      }
      if (random.one_in(3)) {
        setting = random.between(2, 9);
        script += concat("/set -n ", SETTING, ' ', *setting, '\n');
      }
      privilege_at_save.push_back(holds);
      setting_at_save.push_back(setting);
      script += concat("fill 0,3,0 default:stone ", round % 256, "\nwait 0.05\nsave\n");
    }
    return script;
  }
  std::string slot() {
    const std::string_view place = random.pick(PLACES);
    return concat(place, "main:", random.between(1, 2));
  }

  /// What the script's save number `save` leaves, in a run that began with the world as `before`; 0 is none.
  Saved after_save(std::size_t save, const Saved& before) const {
    if (save == 0) return before;
    return {static_cast<int>(save % 256), privilege_at_save.at(save).value_or(before.holds),
            setting_at_save.at(save).value_or(before.setting)};
  }

  /// As the lines of LOOK printed it.
  Saved found() const {
    Saved saved;
    for (const std::string& line : split(output(), "\n")) {
      if (line.starts_with("node ")) {
        const Names words = split(line, " ");
        saved.param2 = parse_int(words.at(3).substr(std::string_view("param2=").size())).value();
      }
      constexpr std::string_view PRIVILEGES = "Privileges of player: ";
      if (const size_t list = line.find(PRIVILEGES); list != line.npos)
        saved.holds = std::ranges::count(split(line.substr(list + PRIVILEGES.size()), ", "), PRIVILEGE) == 1;
    }
    for (const std::string& line : split(folder.read("world/loam.conf").value_or(""), "\n"))
      if (const Names words = split(line, " = "); words.size() == 2 && words[0] == SETTING)
        saved.setting = parse_int(words[1]).value();
    return saved;
  }
  int diamonds() const {
    int diamonds = 0;
    for (const std::string& line : split(output(), "\n"))
      if (const Names words = split(line, " "); words[0] == "slot")
        diamonds += words.size() > 3 ? parse_int(words[3]).value() : 1;
    return diamonds;
  }

  TestWorld folder;
  /// The privilege that the script's last grant or revoke before each save gave, counted from 0 for the one before the
  /// first; nothing before the first grant or revoke, where the player keeps what the run began with.
  std::vector<std::optional<bool>> privilege_at_save;
  /// Likewise the setting that the last `/set` before each save gave.
  std::vector<std::optional<int>> setting_at_save;
  Random random{static_cast<std::uint64_t>(number_from_environment("LOAM_SEED", 1))};
};

TEST_F(SuddenDeath, TheWorldOpensAgainWithEveryItemAndEverySaveThatWasReported) {
  // In every slot that the script takes from, so that its first lines move some, wherever they take from.
  std::string spread;
  for (const std::string_view place : PLACES)
    for (const std::string_view slot : {"main:1", "main:2"})
      if (concat(place, slot) != "main:1") spread += concat("\nput main:1 ", place, slot, ' ', DIAMONDS / 8);
  ASSERT_EQ(start(concat("/grantme all\n/clearinv\n/giveme railcart:cart\nfill 0,0,4 rails:rail\nwield railcart:cart\n",
                         "place 0,0,4\n/giveme default:diamond ", DIAMONDS,
                         "\nfill 2,0,2 default:chest\nfill -2,0,-2 default:chest", spread, LOOK))
                .wait(),
            0);
  ASSERT_EQ(diamonds(), DIAMONDS) << output();
  // Each run plays the same script on the world that the last one left.
  Saved before = found();
  const std::string script = busy_script();
  StringSet outcomes;
  Progress progress;
  for (int round = number_from_environment("LOAM_KILLS", 5); round > 0; --round) {
    progress.tell(concat("SuddenDeath: ", round, " kills to go"));
    const auto began = std::chrono::steady_clock::now();
    ChildProcess victim = start(script);
    // Some die as they start.
    const bool dies_young = round % 5 == 0;
    while (!dies_young && !contains(output(), "  saved\n")) {
      ASSERT_LT(std::chrono::steady_clock::now() - began, 60s) << output();
      std::this_thread::sleep_for(2ms);
    }
    std::this_thread::sleep_for(random.between(0, dies_young ? 400'000 : 100'000) * 1us);
    victim.kill();
    // The kill may come after a save is written and before it is reported.
    const auto saves = static_cast<std::size_t>(std::ranges::count(split(output(), "\n"), "  saved"));
    const Saved reported = after_save(saves, before), unreported = after_save(saves + 1, before);

    ASSERT_EQ(start(LOOK.substr(1)).wait(), 0) << output();
    ASSERT_EQ(diamonds(), DIAMONDS) << output();
    const Saved now = found();
    ASSERT_TRUE(now == reported || now == unreported) << "after " << saves << " reported saves the world holds " << now
                                                      << ", not " << reported << " or " << unreported << ":\n"
                                                      << output();
    before = now;
    outcomes.insert(output().substr(0, output().find("node ")));
  }
  EXPECT_GT(outcomes.size(), 1U) << "nothing was moved";
}

}  // namespace
}  // namespace loam
