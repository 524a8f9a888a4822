#include <gmock/gmock.h>

#include <thread>

#include "tests/fixture/test_world.h"
#include "tests/server/child_process.h"

namespace loam {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class KilledAfterSethome : public testing::Test {
 protected:
  ChildProcess start(std::string_view script) {
    folder.write("script", script);
    return {{"--world", folder.path("world"), "--set", "mg_name=singlenode", "--set", "mobs_spawn=false",
             folder.path("script")},
            folder.path("output")};
  }
  std::string output() const { return folder.read("output").value_or(""); }

  /// Kills the program with SIGKILL as soon as it has printed "ready", while it is busy with what follows.
  void play_and_kill(std::string_view script) {
    const auto began = std::chrono::steady_clock::now();
    ChildProcess victim = start(concat(script, "echo ready\nwait 100000\n"));
    while (!contains(output(), "ready\n")) {
      ASSERT_LT(std::chrono::steady_clock::now() - began, 60s) << output();
      std::this_thread::sleep_for(2ms);
    }
    victim.kill();
  }
  std::string went_home() {
    EXPECT_EQ(start("/home\nme").wait(), 0);
    return output();
  }

  TestWorld folder;
};

TEST_F(KilledAfterSethome, TheOlderHomeStaysUntilASaveHoldsTheNewOne) {
  folder.write("world/homes", "1 2 3 player\n4 5 6 bob\n");
  // The save resets the clock of the checkpoints, which could otherwise come before the kill.
  play_and_kill("save\nmove 10,0,10\n/sethome\n");
  EXPECT_EQ(folder.read("world/homes"), "1 2 3 player\n4 5 6 bob\n");
  EXPECT_THAT(went_home(), HasSubstr("\nprop pos: 1,2,3\n"));

  play_and_kill("move 20,0,20\n/sethome\nsave\n");
  EXPECT_EQ(folder.read("world/homes"), "4.0 5.0 6.0 bob\n");
  EXPECT_THAT(went_home(), HasSubstr("\nprop pos: 20,0,20\n"));
}

}  // namespace
}  // namespace loam
