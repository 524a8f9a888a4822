// A save of the whole program, failed at each of its calls to the system in turn, as a failing disk would. LOAM_FAULTS
// sets how many of them: "all", or every Nth.
#include <gmock/gmock.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <streambuf>

#include "server/program.h"
#include "support/text.h"
#include "tests/fixture/failing_disk.h"
#include "tests/fixture/temporary_folder.h"

namespace loam {
namespace {

namespace fs = std::filesystem;

/// Hands on each line that the program prints as it prints it, so that the test can act between two lines of a run.
class LineWatcher : public std::streambuf {
 public:
  std::function<void(const std::string&)> on_line = [](const std::string&) {};
  std::string printed;

 protected:
  int overflow(int c) override {
    if (c == EOF) return 0;
    printed += static_cast<char>(c);
    line_ += static_cast<char>(c);
    if (c == '\n') on_line(std::exchange(line_, ""));
    return c;
  }

 private:
  std::string line_;
};

/// Diamonds in the inventory, a chest and a cart, the player's home, privileges, bed spawn and a setting. A cart takes
/// one item at each put.
constexpr std::string_view SETUP = R"(/grantme all
/revoke player bring
/clearinv
fill -6,-1,-6 6,-1,6 default:stone
/giveme railcart:cart
fill 0,0,4 rails:rail
wield railcart:cart
place 0,0,4
fill 2,0,2 default:chest
/giveme default:diamond 20
/giveme beds:bed 2
wield beds:bed
place -3,-1,-3
place 3,-1,-3
put main:1 2,0,2/main:1 5
put main:1 railcart_1/main:1 5
/time 23:00
click -3,0,-3
/sethome
/set -n trial_mark before
)";

/// Changes every file of the world before the save that fails, and after it only the database, so that a change that
/// the failed save dropped shows.
constexpr std::string_view PLAY = R"(put main:1 railcart_1/main:2 2
put 2,0,2/main:1 main:3 1
/grant player bring
/time 23:00
click 3,0,-3
move 5,0,5
/sethome
move 4,0,5
/set -n trial_mark changed
echo failing save
save
echo fault gone
put main:1 2,0,2/main:2 1
save
echo later save
)";

/// What a start finds, line by line.
constexpr std::string_view LOOK = R"(inv
inv 2,0,2
inv railcart_1
/privs
me
/home
me
)";

class FailingSave : public testing::Test {
 protected:
  /// The program's output.
  std::string play(const std::string& world, std::string_view script, LineWatcher& watcher) {
    std::ofstream(concat(folder.path, "/script")) << script;
    std::ostream out(&watcher);
    const Arguments arguments{.world = world,
                              .settings = {"mg_name=singlenode", "active_block_range=1", "mobs_spawn=false",
                                           "enable_rollback_recording=true"},
                              .script = concat(folder.path, "/script")};
    status = run_program(arguments, out, out);
    return watcher.printed;
  }
  std::string play(const std::string& world, std::string_view script) {
    LineWatcher watcher;
    return play(world, script, watcher);
  }

  /// What a start of the world finds of all that the play changes.
  std::string look(const std::string& world) {
    std::string found;
    for (const std::string& line : split(play(world, LOOK), "\n"))
      if (line.starts_with("slot ") || line.starts_with("prop pos: ") || contains(line, "Privileges of") ||
          line.starts_with("log error") || line.starts_with("error"))
        found += line + '\n';
    if (status != EXIT_SUCCESS) found += concat("the start ended with ", status, '\n');
    for (const char* file : {"beds_spawns", "loam.conf"}) {
      std::ifstream in(concat(world, '/', file));
      for (std::string line; std::getline(in, line);)
        if (std::string_view(file) == "beds_spawns" || line.starts_with("trial_mark"))
          found += concat(file, ": ", line, '\n');
    }
    return found;
  }

  /// Plays PLAY on a fresh copy of the world made by SETUP. Copies the folder as the failing save left it, as a kill
  /// there would, into `left`.
  std::string play_on_copy(const std::string& left, const std::function<void()>& at_failing_save) {
    fs::remove_all(world);
    fs::copy(pristine, world, fs::copy_options::recursive);
    LineWatcher watcher;
    watcher.on_line = [&](const std::string& line) {
      if (line == "failing save\n") at_failing_save();
      if (line == "fault gone\n") {
        calls_of_failing_save = disk->calls();
        disk->clear();
        fs::remove_all(left);
        fs::copy(world, left, fs::copy_options::recursive);
      }
    };
    return play(world, PLAY, watcher);
  }

  TemporaryFolder folder;
  const std::string pristine = concat(folder.path, "/pristine"), world = concat(folder.path, "/world");
  std::optional<FailingDisk> disk;
  /// Counted from the line before the save that is to fail.
  std::vector<FailingDisk::Call> calls_of_failing_save;
  int status = 0;
};

int diamonds(const std::string& found) {
  int diamonds = 0;
  for (const std::string& line : split(found, "\n"))
    if (const Names words = split(line, " "); words[0] == "slot" && words.at(2) == "default:diamond")
      diamonds += words.size() > 3 ? parse_int(words[3]).value() : 1;
  return diamonds;
}

/// The errors that a call of each kind may meet on a real disk.
std::vector<int> errors_of(FileCall call) {
  switch (call) {
    case FileCall::open: return {EIO, EACCES};
    case FileCall::write: return {EIO, ENOSPC};
    case FileCall::rename: return {EIO, EACCES};
    default: return {EIO};
  }
}

/// The lines between two that the play echoes.
std::string between(const std::string& output, std::string_view from, std::string_view to) {
  const size_t start = output.find(from);
  const size_t end = output.find(to, start);
  return start == output.npos ? "" : output.substr(start, end == output.npos ? output.npos : end - start);
}

TEST_F(FailingSave, AWorldIsAlwaysAsOfOneReportedSaveAndTheNextSaveWorks) {
  const std::string setup = play(pristine, concat(SETUP, "save\n"));
  ASSERT_EQ(setup.find("log error"), std::string::npos) << setup;
  const std::string before = look(pristine);
  ASSERT_EQ(diamonds(before), 20) << before;

  // One play without a fault tells what each save leaves, and counts the calls of the save that is to fail.
  disk.emplace(world);
  const std::string left = concat(folder.path, "/left");
  const std::string clean = play_on_copy(left, [&] { disk->count_afresh(); });
  const std::vector<FailingDisk::Call> calls = calls_of_failing_save;
  ASSERT_EQ(status, EXIT_SUCCESS) << clean;
  const std::string saved_first = look(left), saved_last = look(world);
  ASSERT_NE(saved_first, before);
  ASSERT_NE(saved_last, saved_first);

  const char* const wanted = std::getenv("LOAM_FAULTS");
  const bool all = wanted && std::string_view(wanted) == "all";
  const int every = all ? 1 : std::max(1, wanted ? std::atoi(wanted) : 7);
  if (all)
    for (size_t call = 0; call < calls.size(); ++call)
      std::cout << call + 1 << ' ' << call_name(calls[call].call) << ' '
                << fs::path(calls[call].path).filename().string() << '\n';
  int points = 0, covered = 0;
  std::vector<std::string> faults;
  for (size_t call = 0; call < calls.size(); ++call) {
    for (const int error : errors_of(calls[call].call)) {
      if (points++ % every != 0) continue;
      ++covered;
      const std::string point = concat("call ", call + 1, " of ", calls.size(), " of the save (",
                                       call_name(calls[call].call), ' ', fs::path(calls[call].path).filename().string(),
                                       ") failing with ", std::error_code(error, std::generic_category()).message());
      const std::string output = play_on_copy(left, [&] { disk->fail({}, static_cast<int>(call + 1), error); });
      const std::string failing = between(output, "failing save\n", "fault gone\n");
      const bool reported = contains(failing, "  saved\n");
      const bool came = disk->failures() == 1 && disk->last_failure().starts_with(call_name(calls[call].call));
      const std::string found_left = look(left), found_last = look(world);
      const auto fault = [&](std::string_view what) {
        faults.push_back(concat(point, ": ", what, "\n  the failing save printed:\n", failing,
                                "  the later save printed:\n", between(output, "fault gone\n", "later save\n")));
      };
      if (!came) fault(concat("the fault came at ", disk->last_failure(), ", if at all: the save made other calls"));
      if (reported && found_left != saved_first)
        fault(concat("the save said \"saved\", but a start after it finds\n", found_left, "  not\n", saved_first));
      else if (found_left != saved_first && found_left != before)
        fault(concat("a start after the failed save finds\n", found_left, "  which no save left"));
      if (!contains(between(output, "fault gone\n", "later save\n"), "  saved\n"))
        fault("the later save did not say \"saved\"");
      else if (found_last != saved_last)
        fault(concat("after the later save a start finds\n", found_last, "  not\n", saved_last));
    }
  }
  std::cout << "failure points covered: " << covered << " of " << points << " (" << calls.size()
            << " calls of one save)\n";
  EXPECT_THAT(faults, testing::IsEmpty()) << [&] {
    std::string all_faults;
    for (const std::string& fault : faults) all_faults += fault + "\n";
    return all_faults;
  }();
}

}  // namespace
}  // namespace loam
