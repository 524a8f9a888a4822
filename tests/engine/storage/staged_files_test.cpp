/*
 * Runs saves of a database and two text files in forked processes that end at a chosen step, then
 * opens everything again and checks that all three hold the text of one and the same save. Opening
 * is where recovery happens: a Storage comes first, and the StagedFiles built on it finishes or
 * sweeps away what a cut-short save left. A save hands its texts to both, and the commit then
 * makes the copies named .saving, commits the database and moves the copies into place. Tests with
 * a resource limit, a planted link or an unreadable file save in the test's own process instead.
 */
#include "engine/headless/storage/staged_files.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/headless/world.h"
#include "tests/fixture/failing_disk.h"
#include "tests/fixture/scene.h"
#include "tests/fixture/test_world.h"

namespace loam::headless {
namespace {

using ::testing::Pair;

constexpr auto WORLD = Storage::NamedTable::world;
constexpr std::string_view FILES[] = {"auth.txt", "railcart.txt"};

FileAccess access_of(std::string_view name) { return name == "auth.txt" ? FileAccess::owner_only : FileAccess::usual; }

/// A database and two files that its saves write. The world of the scene only lends its log.
class SavedFiles : public Scene {
 protected:
  SavedFiles() { start(); }

  /// Saves `text` into all three, in a process of its own that is killed after `steps` steps of the save.
  void save_in_a_process(std::string_view text, int steps = INT_MAX) {
    // The child works on its own copy of the fixture. It leaves by _exit, which runs no
    // destructors, so Storage and StagedFiles get no chance to tidy up, just as in a kill.
    const pid_t child = fork();
    if (child == 0) {
      Storage storage(file);
      StagedFiles files(folder, storage, to_log());
      files.interruption = [steps, done = 0]() mutable {
        // The count belongs to this one save. With steps = 3 the third call ends the process,
        // right after the commit; INT_MAX is never reached, so the save runs to its end.
        if (++done == steps) _exit(0);
      };
      storage.store(WORLD, "text", text);
      for (const std::string_view name : FILES) files.write(name, text, access_of(name));
      files.commit();
      _exit(0);
    }
    // Both ways out of the child give status 0, so a child that dies of a signal is noticed here.
    // A failed ASSERT returns from this helper alone, and the calling test goes on.
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  /// Opens them as the next start would, and gives what the database and each file hold.
  Names reopen() {
    // Building StagedFiles is what recovers, so it must stand between opening the database and
    // reading the texts, although nothing calls it afterwards.
    Storage storage(file);
    const StagedFiles files(folder, storage, to_log());
    // A dash stands for a missing entry or file, which keeps it apart from one that is there but
    // empty.
    Names texts = {storage.load(WORLD, "text").value_or("-")};
    for (const std::string_view name : FILES) texts.push_back(read_file(concat(folder, name)).text.value_or("-"));
    return texts;
  }

  /// Into the world's log, where the scene reads it.
  StagedFiles::Log to_log() {
    return [this](LogLevel level, std::string_view text) { world().host().log(level, text); };
  }

  /// Where the database and the files are.
  std::string folder = path(""), file = path("world.sqlite");
};

TEST_F(SavedFiles, AKillAtAnyStepOfASaveLeavesAllOfOneSave) {
  // Each file beside its place, the commit, and each move.
  for (int steps = 1; steps <= 5; ++steps) {
    // The full save of "old" resets what the round before left, which after its last steps was
    // "new" in all three.
    save_in_a_process("old");
    save_in_a_process("new", steps);
    // Steps 1 and 2 make the copies, 3 is the commit, 4 and 5 are the moves. The commit decides:
    // after step 3 the answer is "new" although neither file has been moved yet.
    const std::string_view survivor = steps <= 2 ? "old" : "new";
    EXPECT_THAT(reopen(), ElementsAre(survivor, survivor, survivor)) << "killed after step " << steps;
    EXPECT_THAT(reopen(), ElementsAre(survivor, survivor, survivor)) << "opened twice";
  }
  for (const auto& entry : std::filesystem::directory_iterator(path("")))
    EXPECT_NE(entry.path().extension(), ".saving") << entry.path();
}

// One undisturbed start is recorded call by call; then the same start is repeated once for each
// recorded call, with that call failing.
TEST_F(SavedFiles, AStartThatMeetsAFailingCallStopsAndTheNextFinishesTheSaveThatWasCutShort) {
  folder = path("cut/");
  file = concat(folder, "world.sqlite");
  // Both copies committed and waiting for their moves, and a leftover of a save that never reached its commit.
  const auto cut_short = [&] {
    // Each round needs the same beginning, or the call numbers taken from the recorded start would
    // point at other calls.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    save_in_a_process("old");
    save_in_a_process("new", 3);
    // The number 9 belongs to neither of the two saves made here, so no commit vouches for this
    // copy.
    write("cut/auth.txt.9.-.saving", "never committed");
  };
  // Only a StorageError counts as a start that stopped; another kind of exception escapes and
  // fails the test.
  const auto starts = [&] {
    try {
      Storage storage(file);
      const StagedFiles files(folder, storage, to_log());
      return true;
    } catch (const StorageError&) {
      return false;
    }
  };
  cut_short();
  // Set up after the folder is prepared, so that the recording holds the calls of the start alone.
  std::optional<FailingDisk> disk(std::in_place, folder);
  ASSERT_TRUE(starts());
  const std::vector<FailingDisk::Call> calls = disk->calls();
  for (const FileCall kind : {FileCall::list, FileCall::read, FileCall::rename, FileCall::sync, FileCall::remove})
    ASSERT_THAT(calls, Contains(testing::Field(&FailingDisk::Call::call, kind))) << call_name(kind);

  // Calls are counted from 1 and the vector from 0, hence the call - 1 below.
  for (size_t call = 1; call <= calls.size(); ++call) {
    const std::string point = concat("call ", call, ": ", call_name(calls[call - 1].call), ' ', calls[call - 1].path);
    cut_short();
    disk.emplace(folder);
    // No kind is given, so the number counts calls of every kind, as the recording does.
    disk->fail({}, static_cast<int>(call), EIO);
    const bool started = starts();
    // The failing disk has to go before the checks, which read the same folder.
    disk.reset();
    // A start that went on has finished the save; one that stopped has left what it did not finish to the next.
    if (started) {
      // Looked at before reopen(), which would itself finish the moves and hide a start that had
      // skipped one.
      for (const std::string_view name : FILES) EXPECT_EQ(read(concat("cut/", name)), "new") << point;
    }
    EXPECT_THAT(reopen(), ElementsAre("new", "new", "new")) << point;
    EXPECT_FALSE(std::filesystem::exists(concat(folder, "auth.txt.9.-.saving"))) << point;
  }
}

TEST_F(SavedFiles, AFileEditedByHandAfterAKillIsKeptAsItIs) {
  save_in_a_process("old");
  // Three steps leave the save committed with both moves outstanding, so the next start wants to
  // replace auth.txt.
  save_in_a_process("new", 3);
  // Put back from a copy that keeps its time, which is older than the save's.
  const auto long_ago = std::filesystem::last_write_time(path("auth.txt")) - std::chrono::hours(24);
  write("auth.txt", "mine");
  std::filesystem::last_write_time(path("auth.txt"), long_ago);
  // Only the edited file is passed over; the database and the other file still arrive at the new
  // save.
  EXPECT_THAT(reopen(), ElementsAre("new", "mine", "new"));
  EXPECT_THAT(log, Contains(HasSubstr("auth.txt has changed since the save that was cut short")));
}

TEST_F(SavedFiles, OnlyCopiesOfItsOwnFilesAreSweptAwayAndEachIsNamed) {
  // Near misses: some lack the number or the part after it, and the last two have the full form
  // but belong to files that no save here was handed.
  const std::string others[] = {"notes.saving", "auth.txt.saving", "plan.v2.saving", "notes.txt.1.-.saving",
                                "diary.2024.-.saving"};
  for (const std::string& other : others) write(other, "not ours");
  save_in_a_process("old");
  // Two steps leave both copies made and nothing committed, so each is a leftover to sweep.
  save_in_a_process("new", 2);
  // Emptied so that the exact match at the end sees the messages of the next opening and no
  // earlier ones.
  log.clear();
  EXPECT_THAT(reopen(), ElementsAre("old", "old", "old"));
  for (const std::string& other : others) EXPECT_EQ(read(other), "not ours") << other;
  for (const auto& entry : std::filesystem::directory_iterator(path("")))
    EXPECT_FALSE(entry.path().filename().string().starts_with("auth.txt.2.")) << entry.path();
  EXPECT_THAT(log, UnorderedElementsAre(StartsWith("warning: Removed auth.txt.2."),
                                        StartsWith("warning: Removed railcart.txt.2.")));
}

TEST_F(SavedFiles, WhatTheFirstSaveOfAFileLeftGoesWithTheNextSaveOfIt) {
  // Ends after the copy of auth.txt, before that of railcart.txt and before any commit, so the
  // database knows nothing of either file.
  save_in_a_process("first", 1);
  const std::string left = path("auth.txt.1.-.saving");
  ASSERT_TRUE(std::filesystem::exists(left));
  EXPECT_THAT(reopen(), ElementsAre("-", "-", "-"));
  EXPECT_TRUE(std::filesystem::exists(left)) << "no save of this world has been handed auth.txt yet";
  save_in_a_process("second");
  EXPECT_THAT(reopen(), ElementsAre("second", "second", "second"));
  for (const auto& entry : std::filesystem::directory_iterator(path("")))
    EXPECT_NE(entry.path().extension(), ".saving") << entry.path();
}

TEST_F(SavedFiles, ACopyOfAFileForItsOwnerIsClosedToOthersBeforeItHoldsAnything) {
  namespace fs = std::filesystem;
  save_in_a_process("old");
  // Group reading is added so that a mode kept from the existing file can be told from the plain
  // owner-only mode of a new one.
  fs::permissions(path("auth.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::remove(path("railcart.txt"));
  std::map<std::string, fs::perms> modes;
  {
    Storage storage(file);
    StagedFiles files(path(""), storage, to_log());
    // The copies are gone once they are moved, so their modes can only be seen from inside the
    // commit.
    files.interruption = [&] {
      for (const auto& entry : fs::directory_iterator(path("")))
        if (entry.path().extension() == ".saving") modes[entry.path().filename()] = entry.status().permissions();
    };
    files.write("auth.txt", "new", FileAccess::owner_only);
    files.write("secret", "new", FileAccess::owner_only);
    files.commit();
  }
  constexpr fs::perms owner = fs::perms::owner_read | fs::perms::owner_write;
  // The copy of an existing file takes over that file's mode, here 0640, even with owner_only
  // asked for; a new file gets 0600.
  EXPECT_THAT(modes, UnorderedElementsAre(Pair(StartsWith("auth.txt."), owner | fs::perms::group_read),
                                          Pair(StartsWith("secret."), owner)));
  EXPECT_EQ(fs::status(path("secret")).permissions(), owner);
  EXPECT_EQ(fs::status(path("auth.txt")).permissions(), owner | fs::perms::group_read);
}

TEST_F(SavedFiles, ACommitThatFindsTheDiskFullLeavesNoCopiesAndCanBeRepeated) {
  {
    Storage storage(file);
    StagedFiles files(path(""), storage, to_log());
    storage.store(WORLD, "text", "full");
    // This entry of 1048576 bytes makes the database outgrow the limit of 524288 set below, while
    // the small copies fit under it.
    storage.store(WORLD, "bulk", std::string(1 << 20, 'x'));
    for (const std::string_view name : FILES) files.write(name, "full", FileAccess::usual);

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; with the hard one untouched, the process may raise it again
    // afterwards.
    const rlimit tight = {1 << 19, usual.rlim_max};
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_ANY_THROW(files.commit());
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    // Checked before anything is opened again, so it is the failed commits themselves that cleaned
    // up.
    for (const auto& entry : std::filesystem::directory_iterator(path("")))
      EXPECT_NE(entry.path().extension(), ".saving") << entry.path();
    // Nothing is handed over a second time: the texts and entries from before the failures are
    // still waiting.
    files.commit();
  }
  EXPECT_THAT(reopen(), ElementsAre("full", "full", "full"));
}

TEST_F(SavedFiles, ALinkPlantedUnderACopysNameIsNeverWrittenThrough) {
  const TestWorld outside;
  outside.write("target", "outside");
  const auto plant = [&](const std::string& name) {
    std::filesystem::create_symlink(outside.path("target"), path(name));
  };
  // The names of the copies of the first save, and of the second after the first wrote "first": anyone can tell them.
  // The first is a leftover of a file that no save has yet been handed, and goes; the second is removed as the save
  // comes to write there.
  plant("railcart.txt.1.-.saving");
  // The 64-bit FNV-1a hash of the text the first save wrote. The cast stops a char above 127 from
  // being sign-extended, and the product wraps as unsigned arithmetic does.
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : std::string_view("first")) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
  std::ostringstream second;
  // The width holds for the next output only, so it stands directly before the hash, which is
  // padded to 16 digits.
  second << "auth.txt.2." << std::hex << std::setw(16) << std::setfill('0') << hash << ".saving";
  {
    Storage storage(file);
    StagedFiles files(path(""), storage, to_log());
    const auto save = [&](std::string_view text) {
      storage.store(WORLD, "text", text);
      for (const std::string_view name : FILES) files.write(name, text, access_of(name));
      files.commit();
    };
    save("first");
    EXPECT_THAT(log, Contains("warning: Removed railcart.txt.1.-.saving, left by a save that was cut short"));
    // Planted while the files are already open, so the sweep at the start is over and the save
    // itself has to meet the link.
    plant(second.str());
    save("second");
    EXPECT_THAT(log, Contains(HasSubstr(concat("Removed ", second.str(), ", which stood where the save writes"))));
  }
  EXPECT_THAT(reopen(), ElementsAre("second", "second", "second"));
  EXPECT_EQ(outside.read("target"), "outside");
  for (const std::string_view name : FILES) EXPECT_FALSE(std::filesystem::is_symlink(path(std::string(name))));
}

TEST_F(SavedFiles, AnUnchangedFileIsNotWritten) {
  save_in_a_process("same");
  // Writing even the same text again would give the file a newer time.
  const auto written = std::filesystem::last_write_time(path("auth.txt"));
  save_in_a_process("same");
  EXPECT_EQ(std::filesystem::last_write_time(path("auth.txt")), written);
}

TEST_F(SavedFiles, AFileThatCannotBeReadFailsTheWholeSaveUntilItCanBeRead) {
  save_in_a_process("old");
  std::filesystem::remove(path("railcart.txt"));
  // A directory under the file's name cannot be read as a file, whatever rights the test runs
  // with.
  std::filesystem::create_directory(path("railcart.txt"));
  {
    Storage storage(file);
    StagedFiles files(path(""), storage, to_log());
    storage.store(WORLD, "text", "new");
    for (const std::string_view name : FILES) files.write(name, "new", access_of(name));
    EXPECT_THAT([&] { files.commit(); }, testing::ThrowsMessage<StorageError>(
                                             HasSubstr("railcart.txt cannot be read, and is not overwritten: ")));
    // load() would show the waiting "new"; this asks for what the last successful commit holds.
    EXPECT_EQ(storage.load_committed(WORLD, "text"), "old");
    EXPECT_EQ(read("auth.txt"), "old");
    // Every later save tries again, and the one after the file can be read again succeeds.
    EXPECT_THROW(files.commit(), StorageError);
    std::filesystem::remove(path("railcart.txt"));
    files.commit();
  }
  EXPECT_THAT(reopen(), ElementsAre("new", "new", "new"));
  for (const auto& entry : std::filesystem::directory_iterator(path("")))
    EXPECT_NE(entry.path().extension(), ".saving") << entry.path();
}

}  // namespace
}  // namespace loam::headless
