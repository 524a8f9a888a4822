/*
 * Runs the play.sh example through a shell and checks that it refuses a folder holding either of
 * two world files: it must exit with status 1, name the folder and leave the file as it was.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "support/files.h"
#include "support/text.h"
#include "tests/fixture/temporary_folder.h"

namespace loam {
namespace {

struct Run {
  int status;
  std::string output;
};

/// examples/play.sh with a script and a world folder, its errors with its output.
Run play_script(const std::string& script, const std::string& world) {
  // popen gives back standard output alone, so 2>&1 is needed for the refusal to reach the caller.
  const std::string command = concat(LOAM_SOURCE_DIR "/examples/play.sh ", quote(script), ' ', quote(world), " 2>&1");
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // An int keeps EOF apart from the byte 0xFF, which a char could confuse with it.
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  return {WEXITSTATUS(pclose(pipe)), output};
}

TEST(PlayScript, RefusesAFolderThatHoldsAWorldAndLeavesItAlone) {
  const TemporaryFolder folder;
  const std::string world = folder.path + "/world";
  for (const char* held : {"world.sqlite", "loam.conf"}) {
    std::filesystem::create_directories(world);
    ASSERT_FALSE(write_file(concat(world, '/', held), "kept"));
    const auto [status, output] = play_script(LOAM_SOURCE_DIR "/examples/tour.txt", world);
    EXPECT_EQ(status, 1) << held;
    EXPECT_THAT(output, testing::HasSubstr(concat(world, " already holds a world")));
    EXPECT_EQ(read_file(concat(world, '/', held)).text, "kept");
    std::filesystem::remove_all(world);
  }
}

}  // namespace
}  // namespace loam
