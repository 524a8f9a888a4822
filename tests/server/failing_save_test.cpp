// A save of the whole program, and a start that finishes a save cut short by a kill, failed at each of their calls to
// the system in turn, as a failing disk would. LOAM_FAULTS sets how many of them: "all", or every Nth.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <streambuf>

#include "server/program.h"
#include "support/text.h"
#include "tests/fixture/death_at_rename.h"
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

/// A start that only looks, so that what it finds can be compared with what a start after it finds.
constexpr std::string_view GLANCE = R"(inv
inv 2,0,2
inv railcart_1
/privs
)";

/// The database then holds some pages of the new save and some of the old, which only its journal can mend.
constexpr int DATABASE_WRITES_BEFORE_KILL = 4;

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
    std::string found = looked(play(world, LOOK));
    if (status != EXIT_SUCCESS) found += concat("the start ended with ", status, '\n');
    for (const char* file : {"beds_spawns", "loam.conf"}) {
      std::ifstream in(concat(world, '/', file));
      for (std::string line; std::getline(in, line);)
        if (std::string_view(file) == "beds_spawns" || line.starts_with("trial_mark"))
          found += concat(file, ": ", line, '\n');
    }
    return found;
  }

  /// The lines of a run's output that tell what it found.
  static std::string looked(const std::string& output) {
    std::string found;
    for (const std::string& line : split(output, "\n"))
      if (line.starts_with("slot ") || line.starts_with("prop pos: ") || contains(line, "Privileges of") ||
          line.starts_with("log error") || line.starts_with("error"))
        found += line + '\n';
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

  /// Makes `cut` a copy of the world made by SETUP where the first save of PLAY was cut short: by a kill at its
  /// `rename`th rename, or when there is none, by a kill among the writes of the database after its journal, which the
  /// kill leaves hot. False when the save ended before.
  bool cut_short(const std::string& cut, std::optional<int> rename) {
    fs::remove_all(cut);
    fs::copy(pristine, cut, fs::copy_options::recursive);
    const std::string_view first_save = PLAY.substr(0, PLAY.find("echo fault gone"));
    if (rename) return dies_at_rename(*rename, [&] { play(cut, first_save); });
    const pid_t child = fork();
    if (child == 0) {
      LineWatcher watcher;
      int writes = 0;
      watcher.on_line = [&](const std::string& line) {
        if (line != "failing save\n") return;
        // The seam copies the fault at each call, so the count lives outside it.
        set_file_fault([&writes](FileCall call, const std::string& path) {
          if (call == FileCall::write && path.ends_with("/world.sqlite") && ++writes == DATABASE_WRITES_BEFORE_KILL)
            _exit(0);
          return std::error_code{};
        });
      };
      play(cut, first_save, watcher);
      _exit(1);
    }
    int child_status = -1;
    return waitpid(child, &child_status, 0) == child && WIFEXITED(child_status) && WEXITSTATUS(child_status) == 0;
  }

  TemporaryFolder folder;
  const std::string pristine = concat(folder.path, "/pristine"), world = concat(folder.path, "/world");
  std::optional<FailingDisk> disk;
  /// Counted from the line before the save that is to fail.
  std::vector<FailingDisk::Call> calls_of_failing_save;
  int status = 0;
};

/// Which points of a trial run: LOAM_FAULTS is "all" or N, for every Nth.
int every_nth() {
  const char* const wanted = std::getenv("LOAM_FAULTS");
  if (wanted && std::string_view(wanted) == "all") return 1;
  return std::max(1, wanted ? std::atoi(wanted) : 7);
}

std::string one_a_paragraph(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  return all;
}

/// The slots and privileges that a run printed.
std::string held(const std::string& output) {
  std::string held;
  for (const std::string& line : split(output, "\n"))
    if (line.starts_with("slot ") || contains(line, "Privileges of")) held += line + '\n';
  return held;
}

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

  const int every = every_nth();
  if (every == 1)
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
      const int play_status = status;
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
      if (contains(failing, "log error") && play_status != EXIT_FAILURE)
        fault("the failing save logged an error, yet the program's exit status is 0");
      if (!contains(between(output, "fault gone\n", "later save\n"), "  saved\n"))
        fault("the later save did not say \"saved\"");
      else if (found_last != saved_last)
        fault(concat("after the later save a start finds\n", found_last, "  not\n", saved_last));
    }
  }
  std::cout << "failure points covered: " << covered << " of " << points << " (" << calls.size()
            << " calls of one save)\n";
  EXPECT_THAT(faults, testing::IsEmpty()) << one_a_paragraph(faults);
}

TEST_F(FailingSave, AStartAfterAKillInASaveIsAsOfOneSaveWhateverCallFails) {
  const std::string setup = play(pristine, concat(SETUP, "save\n"));
  ASSERT_EQ(setup.find("log error"), std::string::npos) << setup;
  const std::string before = look(pristine);
  const std::string cut = concat(folder.path, "/cut");
  ASSERT_TRUE(cut_short(cut, std::nullopt));
  ASSERT_TRUE(fs::exists(concat(cut, "/world.sqlite-journal")));
  fs::copy(cut, world, fs::copy_options::recursive);
  ASSERT_EQ(look(world), before) << "the journal rolls the save back";
  ASSERT_TRUE(cut_short(world, 1));
  const std::string saved = look(world);
  ASSERT_NE(saved, before);

  // A kill at each rename of the save, which leaves the copies that it had yet to move, and one inside its commit.
  std::vector<std::pair<std::string, std::string>> kills;
  for (int rename = 1; cut_short(concat(cut, rename), rename); ++rename)
    kills.emplace_back(concat(cut, rename), concat("a kill at rename ", rename, " of the save"));
  ASSERT_GE(kills.size(), 3);
  kills.emplace_back(cut, "a kill inside the save's commit");

  const int every = every_nth();
  int points = 0, covered = 0;
  std::vector<std::string> faults;
  for (const auto& [killed, kill] : kills) {
    const bool is_committed = killed != cut;
    fs::remove_all(world);
    fs::copy(killed, world, fs::copy_options::recursive);
    disk.emplace(world);
    play(world, GLANCE);
    const std::vector<FailingDisk::Call> calls = disk->calls();
    for (size_t call = 0; call < calls.size(); ++call) {
      for (const int error : errors_of(calls[call].call)) {
        if (points++ % every != 0) continue;
        ++covered;
        const std::string point =
            concat("after ", kill, ", call ", call + 1, " of ", calls.size(), " of the start (",
                   call_name(calls[call].call), ' ', fs::path(calls[call].path).filename().string(), ") failing with ",
                   std::error_code(error, std::generic_category()).message());
        fs::remove_all(world);
        fs::copy(killed, world, fs::copy_options::recursive);
        disk->fail({}, static_cast<int>(call + 1), error);
        const std::string output = play(world, GLANCE);
        const int failing_status = status;
        disk->clear();
        const std::string found = look(world);
        const auto fault = [&](std::string_view what) {
          faults.push_back(concat(point, ": ", what, "\n  the failing start printed:\n", output));
        };
        if (found != (is_committed ? saved : before))
          fault(concat("a clean start after it finds\n", found, "  not\n", is_committed ? saved : before));
        // What the failing start found, where it went on, is what a start after it finds.
        else if (contains(output, "\nslot ") && held(output) != held(found))
          fault(concat("it found\n", held(output), "  and a clean start after it\n", held(found)));
        if (failing_status == EXIT_SUCCESS && contains(output, "log error"))
          fault("it logged an error, yet its exit status is 0");
      }
    }
  }
  std::cout << "failure points covered: " << covered << " of " << points << " (starts after " << kills.size()
            << " kills)\n";
  EXPECT_THAT(faults, testing::IsEmpty()) << one_a_paragraph(faults);
}

}  // namespace
}  // namespace loam
