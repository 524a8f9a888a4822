// LOAM_KILLS and LOAM_SEED set how often the program is killed, and when.
#include <gmock/gmock.h>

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
    bool holds = true;
    holds_after_save = {holds};
    for (int round = 1; round <= 20'000; ++round) {
      for (int move = 0; move < 3; ++move) {
        const Names slots = {slot(), slot()};
        script += concat("put ", join(slots, " "), ' ', random.between(1, 20), '\n');
      }
      if (random.one_in(3)) script += concat((holds = !holds) ? "/grant" : "/revoke", " player ", PRIVILEGE, '\n');
      holds_after_save.push_back(holds);
      script += concat("fill 0,3,0 default:stone ", round % 256, "\nwait 0.05\nsave\n");
    }
    return script;
  }
  std::string slot() {
    const std::string_view place = random.pick(PLACES);
    return concat(place, "main:", random.between(1, 2));
  }

  TestWorld folder;
  /// Whether the player holds the privilege as of each save, counted from 0 for the one before the first.
  std::vector<bool> holds_after_save;
  Random random{static_cast<std::uint64_t>(number_from_environment("LOAM_SEED", 1))};
};

TEST_F(SuddenDeath, TheWorldOpensAgainWithEveryItemAndEverySaveThatWasReported) {
  ASSERT_EQ(start(concat("/grantme all\n/clearinv\n/giveme railcart:cart\nfill 0,0,4 rails:rail\nwield railcart:cart\n",
                         "place 0,0,4\n/giveme default:diamond ", DIAMONDS,
                         "\nfill 2,0,2 default:chest\nfill -2,0,-2 default:chest"))
                .wait(),
            0);
  const std::string script = busy_script();
  StringSet outcomes;
  for (int round = number_from_environment("LOAM_KILLS", 5); round > 0; --round) {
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
    const auto saves = std::ranges::count(split(output(), "\n"), "  saved");

    ASSERT_EQ(start("inv\ninv 2,0,2\ninv -2,0,-2\ninv railcart_1\nnode 0,3,0\n/privs").wait(), 0) << output();
    int diamonds = 0;
    for (const std::string& line : split(output(), "\n"))
      if (const Names words = split(line, " "); words[0] == "slot")
        diamonds += words.size() > 3 ? parse_int(words[3]).value() : 1;
    ASSERT_EQ(diamonds, DIAMONDS) << output();
    if (saves > 0) {
      ASSERT_THAT(output(), testing::ContainsRegex(concat("param2=(", saves % 256, '|', (saves + 1) % 256, ") ")));
    }
    const bool holds = contains(output(), concat(" ", PRIVILEGE, ","));
    const auto save = static_cast<std::size_t>(saves);
    ASSERT_TRUE(holds == holds_after_save.at(save) || holds == holds_after_save.at(save + 1)) << output();
    outcomes.insert(output().substr(0, output().find("node ")));
  }
  EXPECT_GT(outcomes.size(), 1U) << "nothing was moved";
}

}  // namespace
}  // namespace loam
