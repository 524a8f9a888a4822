#include "server/program.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/headless/storage/storage.h"
#include "tests/fixture/test_world.h"
#include "tests/server/child_process.h"

namespace loam {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Program : public testing::Test {
 protected:
  int play(std::string_view script) {
    folder.write("script", script);
    out.str("");
    errors.str("");
    return run_program(arguments, out, errors);
  }

  /// Runs the lines in a process of its own, whose input stays open, and signals it so long after it has printed
  /// "ready".
  int play_until(int signal, const std::string& lines, useconds_t pause = 50'000) {
    int input[2], printed[2];
    if (pipe(input) != 0 || pipe(printed) != 0 || write(input[1], lines.data(), lines.size()) < 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      arguments.script = concat("/dev/fd/", input[0]);
      std::ofstream stream(concat("/dev/fd/", printed[1]));
      _exit(run_program(arguments, stream, stream));
    }
    close(printed[1]);
    std::ifstream stream(concat("/dev/fd/", printed[0]));
    for (std::string line; std::getline(stream, line) && line != "ready";) continue;
    usleep(pause);
    kill(child, signal);
    int status = -1;
    waitpid(child, &status, 0);
    for (const int end : {input[0], input[1], printed[0]}) close(end);
    return status;
  }

  TestWorld folder;
  Arguments arguments{.world = folder.path("world"),
                      .settings = {"mg_name=singlenode", "active_block_range=1", "mobs_spawn=false"},
                      .script = folder.path("script")};
  std::ostringstream out, errors;
};

TEST_F(Program, KeepsTheWorldAndItsSettingsButNoOverrideOrPassword) {
  arguments.multiplayer = true;
  arguments.settings.push_back("name=root");
  EXPECT_EQ(play("join root secret\n\n# a comment\nnonsense\r\n/set -n motto dig deep\nfill 1,1,1 default:stone"), 1);
  EXPECT_THAT(errors.str(), StartsWith("error: line 4: "));
  EXPECT_THAT(*folder.read("world/loam.conf"),
              AllOf(HasSubstr("\nenable_damage = true\n"), HasSubstr("\nmotto = dig deep\n"), Not(HasSubstr("root"))));
  EXPECT_THAT(*folder.read("world/loam.log"), AllOf(HasSubstr("root joins"), Not(HasSubstr("secret"))));

  EXPECT_EQ(play("join root wrong\njoin root secret\nnode 1,1,1\n/shutdown\necho too late"), 0);
  EXPECT_THAT(out.str(), AllOf(HasSubstr("refused: wrong password"), HasSubstr("1,1,1 default:stone"),
                               Not(HasSubstr("too late"))));
}

TEST_F(Program, ASpawnPointOffTheMapIsNamedOnceAndPlayersStartOnTheMap) {
  const auto settings = arguments.settings;
  for (const auto& [value, reason] : {std::pair{"40000,0,0", "lies outside the map"},
                                      {"(0,-1e308,0)", "lies outside the map"},
                                      {"junk", "is no position"}}) {
    arguments.world = folder.path(concat("world", value));
    arguments.settings = settings;
    arguments.settings.push_back(concat("static_spawnpoint=", value));
    EXPECT_EQ(play("me"), 0);
    const std::string warning = concat("log warning: The setting static_spawnpoint ", reason, ": \"", value,
                                       "\"; players spawn where the map chooses instead");
    const Names lines = split(out.str(), "\n");
    EXPECT_EQ(std::ranges::count(lines, warning), 1) << out.str();
    EXPECT_THAT(lines, Contains("prop pos: 0,0,0")) << value;
  }
}

TEST_F(Program, AWorldThatCannotStartGivesOneErrorAndIsLeftAlone) {
  const auto expect_error = [&](const std::string& naming) {
    EXPECT_EQ(play("echo started"), 1);
    EXPECT_THAT(split(out.str() + errors.str(), "\n"), ElementsAre(AllOf(StartsWith("error: "), HasSubstr(naming))));
  };
  folder.write("world/loam.conf", "a = 1\nno setting\n");
  expect_error("loam.conf: line 2");
  folder.write("world/loam.conf", "");
  {
    const headless::Storage other(folder.path("world/world.sqlite"));
    expect_error("world.sqlite");
  }
  folder.write("world/world.sqlite", "no database");
  expect_error("world.sqlite");
  EXPECT_EQ(folder.read("world/world.sqlite"), "no database");

  arguments.world = folder.path("script/world");
  expect_error("script/world");
  arguments.settings = {"lonely"};
  expect_error("lonely");
  arguments.script = folder.path("missing");
  expect_error("missing");
}

TEST_F(Program, AnUnknownOptionOrAWrongSeedGivesOneErrorThatNamesIt) {
  folder.write("script", "echo started");
  for (const auto& [option, naming] : {std::pair{"--wrold", "--wrold"}, {"--seed=1x", "--seed"}}) {
    ChildProcess program({option, "--world", folder.path("world"), folder.path("script")}, folder.path("output"));
    EXPECT_EQ(program.wait(), 1) << option;
    EXPECT_THAT(split(folder.read("output").value_or(""), "\n"),
                ElementsAre(AllOf(StartsWith("error: "), HasSubstr(naming))));
  }
}

TEST_F(Program, ASignalSavesWhileWaitingForInputOrForTime) {
  EXPECT_EQ(play_until(SIGINT, "fill 1,1,1 default:stone\necho ready\n"), 0);
  EXPECT_EQ(play_until(SIGTERM, "fill 2,1,1 default:stone\necho ready\nwait 10000000\n"), 0);
  play("find default:stone");
  EXPECT_THAT(out.str(), HasSubstr("found 2 "));
}

TEST_F(Program, SavesAsSoonAsTheInputPauses) {
  play_until(SIGKILL, "fill 1,1,1 default:stone\necho ready\n", 1'000'000);
  play("find default:stone");
  EXPECT_THAT(out.str(), HasSubstr("found 1 "));
}

TEST_F(Program, AFailedSaveSaysSoAndLeavesTheLastGoodOne) {
  ASSERT_EQ(play("fill 1,1,1 default:stone"), 0);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full_disk{1024, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full_disk);
  const int status = play("fill 1,1,1 air\nsave\necho still running");
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(status, 1);
  EXPECT_THAT(out.str(), AllOf(HasSubstr("log error: The world could not be saved"), HasSubstr("still running")));
  EXPECT_EQ(play("find default:stone"), 0);
  EXPECT_THAT(out.str(), HasSubstr("found 1 "));
}

}  // namespace
}  // namespace loam
