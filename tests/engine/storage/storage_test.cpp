/*
 * Checks Storage against a real world.sqlite: what a commit keeps, what waiting changes show
 * before it, who may open the file and what is said when a call fails. Many tests use a Storage in
 * an inner scope and then open another, because a second one is refused while the first is open,
 * and the later one sees only what was committed. Failures come from patched bytes, a resource
 * limit, faults set on file calls, or forked processes that race or end in mid-commit. The last
 * tests turn to the stored bytes of blocks and changes, and to how damaged ones are refused.
 */
#include "engine/headless/storage/storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/block_encoding.h"
#include "engine/headless/map/block_store.h"
#include "engine/headless/mapgen/generator.h"
#include "engine/headless/storage/sqlite.h"
#include "tests/fixture/failing_disk.h"
#include "tests/fixture/scene.h"
#include "tests/fixture/unreadable_file.h"

namespace loam::headless {
namespace {

constexpr auto NODES = Storage::BlockTable::nodes;
constexpr auto PLAYERS = Storage::NamedTable::players;

class WorldFile : public Scene {
 protected:
  // Gives an empty string if the world opens. The Storage is closed again before this returns, so
  // the file is free for the next user.
  std::string error_on_opening() {
    return error_of([&] { Storage storage(file); });
  }

  // The x coordinate doubles as the name of a change, which places_of() reads back; actor and
  // bytes are the same in each.
  static StoredChange change_at(int x, std::int64_t time) {
    return {.pos = {x, 0, 0}, .actor = "player:bob", .time = time, .bytes = "x"};
  }
  static std::vector<int> places_of(const std::vector<StoredChange>& changes) {
    std::vector<int> places;
    for (const StoredChange& change : changes) places.push_back(change.pos.x);
    return places;
  }

  std::string file = path("world.sqlite");
};

TEST_F(WorldFile, KeepsWhatWasCommittedAndNothingElse) {
  // The length is given because the text holds a null byte, at which a string made from the bare
  // literal would end.
  const std::string bytes("a\0b", 3);
  {
    Storage storage(file);
    storage.store(NODES, {-1, 2, -3}, bytes);
    storage.store(PLAYERS, "alice", "");
    storage.commit();
    // These two changes come after the last commit and are lost with this Storage, yet the load
    // below already sees the erasure.
    storage.erase(NODES, {-1, 2, -3});
    storage.store(PLAYERS, "bob", "late");
    EXPECT_EQ(storage.load(NODES, {-1, 2, -3}), std::nullopt);
  }
  Storage storage(file);
  EXPECT_EQ(storage.load(NODES, {-1, 2, -3}), bytes);
  // An empty value is a stored value, distinct from nullopt for a name that has none.
  EXPECT_EQ(storage.load(PLAYERS, "alice"), "");
  EXPECT_EQ(storage.load(PLAYERS, "bob"), std::nullopt);
}

TEST_F(WorldFile, KeepsTheRollbackRecordAsCommittedAndQueriesItWithTheWaitingChanges) {
  {
    Storage storage(file);
    storage.store(change_at(1, 100));
    storage.store(change_at(2, 200));
    storage.commit();
    // Changes are listed latest first, so back() is the one at time 100, with x = 1. Its erasure
    // only waits, which is why it is back after the file is opened again.
    storage.erase_change(storage.changes_by("player:bob", 0).back().id);
    storage.store(change_at(3, 300));

    EXPECT_THAT(places_of(storage.changes_by("player:bob", 0)), ElementsAre(3, 2));
    EXPECT_THAT(places_of(storage.changes_by("player:bob", 250)), ElementsAre(3));
    EXPECT_THAT(storage.changes_by("player:alice", 0), IsEmpty());
    // The box holds the places 1 and 2, but 1 is erased by a waiting change.
    EXPECT_THAT(places_of(storage.changes_near({1, 0, 0}, {2, 0, 0}, 0, 5)), ElementsAre(2));
    // Both 2 and 3 lie in this box; the limit of 1 leaves the latest.
    EXPECT_THAT(places_of(storage.changes_near({1, -1, -1}, {3, 1, 1}, 0, 1)), ElementsAre(3));
    // The same stretch of x one step higher in y: all three axes have to match.
    EXPECT_THAT(places_of(storage.changes_near({1, 1, 0}, {3, 1, 0}, 0, 5)), IsEmpty());
  }
  Storage storage(file);
  EXPECT_THAT(places_of(storage.changes_by("player:bob", 0)), ElementsAre(2, 1));
}

TEST_F(WorldFile, RefusesARollbackEntryWhosePlaceIsDamaged) {
  {
    Storage storage(file);
    // Storing does not check the place, so this makes a damaged entry without touching the file's
    // bytes. The check comes when it is read, by actor or by box.
    storage.store(change_at(MAP_LIMIT + 3, 100));
    storage.commit();
  }
  Storage storage(file);
  EXPECT_EQ(error_of([&] { storage.changes_by("player:bob", 0); }), "A change of the rollback record is damaged");
  EXPECT_EQ(error_of([&] {
              storage.changes_near({MAP_LIMIT, 0, 0}, {MAP_LIMIT + 9, 0, 0}, 0, 5);
            }),
            "A change of the rollback record is damaged");
}

TEST_F(WorldFile, RemovesOldRollbackEntriesAFewAtACommit) {
  Storage storage(file);
  constexpr int OLD = 2000;
  for (int x = 0; x < OLD; ++x) storage.store(change_at(x, 100));
  storage.store(change_at(-1, 300));
  // Entries older than 200 are to go, which is all 2000 at time 100 but not the one at 300.
  storage.expire_changes(200);
  storage.commit();
  // Of 2001 entries, the first commit has removed some but not all, so that no single commit bears
  // the whole cost.
  EXPECT_THAT(storage.changes_by("player:bob", 0), SizeIs(testing::AllOf(testing::Gt(1), testing::Lt(OLD + 1))));

  // Commits with nothing new to write carry on the removal, without expire_changes being called
  // again.
  for (int commit = 0; commit < 10; ++commit) storage.commit();
  EXPECT_THAT(places_of(storage.changes_by("player:bob", 0)), ElementsAre(-1));
}

TEST_F(WorldFile, BringsAWorldOfTheFirstFormatUpToDate) {
  {
    Storage storage(file);
    storage.store(NODES, {1, 2, 3}, "x");
    storage.commit();
  }
  // Turns the file into one of format 1. The Storage above must be closed by now, and this
  // connection ends with the statement, so the next opening finds the file free.
  SqlConnection(file).execute("DROP TABLE rollback; PRAGMA user_version = 1");
  {
    Storage storage(file);
    EXPECT_EQ(storage.load(NODES, {1, 2, 3}), "x");
    storage.store(change_at(1, 100));
    storage.commit();
  }
  EXPECT_GT(SqlConnection(file).number("PRAGMA user_version"), 1);
  // Opened a second time to show that the upgrade is in the file and the older block came through
  // it.
  Storage storage(file);
  EXPECT_EQ(storage.load(NODES, {1, 2, 3}), "x");
  EXPECT_THAT(places_of(storage.changes_by("player:bob", 0)), ElementsAre(1));
}

TEST_F(WorldFile, ListsTheBlocksOfABoxWithTheWaitingChanges) {
  Storage storage(file);
  // Two blocks lie inside the box from -1 to 1, and the other two leave it on one axis each.
  for (const BlockPos pos : {BlockPos{-1, 0, 0}, {0, 0, 0}, {0, 5, 0}, {0, 0, -5}}) storage.store(NODES, pos, "x");
  storage.commit();
  storage.erase(NODES, {0, 0, 0});
  // A corner of the box, so the bounds themselves count as inside.
  storage.store(NODES, {1, -1, 1}, "x");

  EXPECT_THAT(storage.list(NODES, {-1, -1, -1}, {1, 1, 1}), ElementsAre(BlockPos{-1, 0, 0}, BlockPos{1, -1, 1}));
}

TEST_F(WorldFile, ANewWorldAndItsJournalAreTheFoldersOwners) {
  const auto owner = owner_to_give_files_to();
  std::filesystem::create_directory(path("theirs"));
  // Only the folder is handed over, before the world exists; the files made in it have to take
  // their owner from it.
  ASSERT_EQ(chown(path("theirs").c_str(), owner.first, owner.second), 0);
  Storage storage(path("theirs/world.sqlite"));
  storage.store(PLAYERS, "bob", "x");
  storage.commit();
  // The journal lasts while the world is open.
  for (const char* name : {"theirs/world.sqlite", "theirs/world.sqlite-journal"}) {
    struct stat found {};
    ASSERT_EQ(stat(path(name).c_str(), &found), 0) << name;
    EXPECT_EQ(std::pair(found.st_uid, found.st_gid), owner) << name;
  }
}

TEST_F(WorldFile, RefusesASecondUser) {
  for (const char* kind : {"new", "existing"}) {
    // The first round creates the file and the second finds it there. Each first user lets go at
    // the end of its round.
    const Storage first(file);
    EXPECT_THAT(error_on_opening(), HasSubstr("in use by another process")) << kind;
  }
}

// Two children are held at a pipe and let go together. Each ends with a code for what happened to
// it, and the codes of each round are tallied.
TEST_F(WorldFile, OfTwoProcessesThatOpenANewWorldAtOnceExactlyOneGoesOn) {
  std::map<std::string, int> outcomes;
  for (int round = 0; round < 20; ++round) {
    // Without this only the first round would race to create a world; the others would open an
    // existing one.
    std::filesystem::remove(file);
    // Both wait for the end of `start`; the one that opens the world keeps it until the end of `stop`.
    int start[2], stop[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(stop), 0);
    for (int child = 0; child < 2; ++child) {
      if (fork() != 0) continue;
      // A read from a pipe ends only when every copy of its writing end is closed, so a child that
      // kept its own would wait for itself.
      close(start[1]);
      close(stop[1]);
      char byte;
      // Nothing is ever written to the pipe: the read blocks, and gives 0 once the parent closes
      // its end.
      if (::read(start[0], &byte, 1) != 0) _exit(3);
      const std::string error = error_of([&] {
        Storage storage(file);
        // The winner holds the world open here, so the other cannot slip in after it and succeed
        // as well.
        if (::read(stop[0], &byte, 1) != 0) _exit(3);
      });
      // 0 is a world opened, 1 a refusal because it is in use, and 2 any other error.
      _exit(error.empty() ? 0 : contains(error, "in use by another process") ? 1 : 2);
    }
    // Closing start[1] is the signal that releases both children; stop[1] stays open to hold the
    // winner.
    for (const int end : {start[0], start[1], stop[0]}) close(end);
    Names exits;
    for (int waited = 0; exits.size() < 2; ++waited) {
      int status = 0;
      if (waitpid(-1, &status, WNOHANG) > 0) exits.push_back(concat(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
      // The one that opened the world lets it go once the other has ended, or after a second if both opened it.
      if (exits.size() == 1 || waited == 1000) close(std::exchange(stop[1], -1));
      usleep(1000);
    }
    // Which child ends first does not matter, so "1 0" and "0 1" count as one outcome.
    std::ranges::sort(exits);
    ++outcomes[join(exits, " ")];
  }
  // A single key means that all 20 rounds ended alike; one round with two winners would add the
  // key "0 0".
  EXPECT_THAT(outcomes, ElementsAre(testing::Pair("0 1", testing::_)));
}

TEST_F(WorldFile, RefusesWhatItCannotReadAndLeavesItAlone) {
  ASSERT_EQ(error_on_opening(), "");
  // Puts 0x7f, which is 127, at one offset of a sound file; this is the number the first case
  // expects in its message.
  const auto with_byte = [sound = *read("world.sqlite")](std::size_t offset) {
    return sound.substr(0, offset) + '\x7f' + sound.substr(offset + 1);
  };
  // The last bytes of two big-endian numbers in the header of an SQLite file, the user version and
  // the application id. Byte 0 belongs to the text that marks the file as SQLite's.
  constexpr std::size_t VERSION_BYTE = 63, APPLICATION_BYTE = 71;
  const std::pair<std::string, const char*> cases[] = {
      {with_byte(VERSION_BYTE), "newer format 127"},
      {with_byte(APPLICATION_BYTE), "not a Loam world"},
      {with_byte(0), "damaged"},
  };
  for (const auto& [bytes, error] : cases) {
    write("world.sqlite", bytes);
    EXPECT_THAT(error_on_opening(), HasSubstr(error));
    // A refusal must not write: the file is still the damaged one, byte for byte.
    EXPECT_TRUE(read("world.sqlite") == bytes) << error;
  }
}

/// Where the open for writing fails once and the usual layer falls back to reading, the start names what refused it,
/// though the file opens for writing again by the time it looks.
TEST_F(WorldFile, AWorldThatOpensOnlyForReadingForAMomentIsRefusedWithTheReason) {
  ASSERT_EQ(error_on_opening(), "");
  // SQLite takes a plain function pointer, so the lambda below can capture nothing and its state
  // has to be static. It is reset on entry in case the test runs again in this process.
  static bool has_failed;
  has_failed = false;
  sqlite3_vfs* const unix_files = sqlite3_vfs_find("unix");
  const auto failing_once = +[](const char* path, int flags, int mode) {
    // The exchange stands last, so that only an open of the world for writing uses up the one
    // failure. The attempt after it, and all other opens, go through.
    if (!(flags & O_RDWR) || !std::string_view(path).ends_with("/world.sqlite") || std::exchange(has_failed, true))
      return open(path, flags, mode);
    errno = EIO;
    return -1;
  };
  // The replacement holds for every user of this layer in the process, so it is taken back
  // straight after the one opening; a null pointer restores the default.
  unix_files->xSetSystemCall(unix_files, "open", reinterpret_cast<sqlite3_syscall_ptr>(failing_once));
  const std::string error = error_on_opening();
  unix_files->xSetSystemCall(unix_files, "open", nullptr);
  EXPECT_THAT(error, HasSubstr("writing is refused (Input/output error, for a moment)"));
  EXPECT_EQ(error_on_opening(), "");
}

TEST_F(WorldFile, ACommitThatFindsTheDiskFullCanBeRepeated) {
  const std::string large(1 << 20, 'x');
  {
    Storage storage(file);
    storage.store(PLAYERS, "alice", "small");
    storage.store(NODES, {}, large);

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half the size of the block, so the commit cannot fit. The hard limit stays as it was, which
    // allows the soft one to be raised again.
    const rlimit tight = {large.size() / 2, usual.rlim_max};
    // Otherwise the signal for exceeding the limit would end the test process before the error
    // could be reported.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string error = error_of([&] { storage.commit(); });
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(error, HasSubstr("cannot be read or written"));
    // Both entries are still waiting after the failure, so nothing is stored again before this
    // commit.
    storage.commit();
  }
  Storage storage(file);
  EXPECT_EQ(storage.load(PLAYERS, "alice"), "small");
  EXPECT_TRUE(storage.load(NODES, {}) == large);
}

/// A kind of call that the disk fails with an error, and what the world then says.
struct FailedCall {
  FileCall call;
  int error;
  std::string_view reason;
};

TEST_F(WorldFile, ACommitThatTheDiskFailsSaysWhy) {
  const FailedCall CASES[] = {
      {FileCall::write, ENOSPC, "database or disk is full"},
      {FileCall::write, EIO, "the disk failed (Input/output error)"},
      {FileCall::sync, EIO, "the disk failed (Input/output error)"},
  };
  FailingDisk disk(path(""));
  disk.fail(FileCall::open, 1, EMFILE);
  EXPECT_THAT(error_on_opening(), HasSubstr("/world.sqlite cannot be opened (Too many open files)"));
  Storage storage(file);
  // Leaves out the calls made while opening, so that the counts below speak of the commit alone.
  disk.count_afresh();
  storage.store(PLAYERS, "alice", "first");
  storage.commit();
  // Shows that a commit does reach these calls; otherwise the cases below would wait for failures
  // that never come.
  EXPECT_GT(disk.count(FileCall::write), 0);
  EXPECT_GT(disk.count(FileCall::sync), 0);
  for (const auto& [call, error, reason] : CASES) {
    storage.store(PLAYERS, "alice", "second");
    disk.fail(call, 1, error);
    EXPECT_THAT(error_of([&] { storage.commit(); }), HasSubstr(reason)) << call_name(call);
    // The failure that was set up did happen, and it happened once.
    EXPECT_EQ(disk.failures(), 1) << call_name(call);
  }
}

TEST_F(WorldFile, AReadThatTheDiskFailsIsSaidToBeTheDisksAndNotDamage) {
  {
    Storage storage(file);
    storage.store(PLAYERS, "alice", "x");
    storage.commit();
  }
  FailingDisk disk(path(""));
  // Opened before the fault is set, so that it is the load that meets the failing read.
  Storage storage(file);
  disk.fail(FileCall::read, 1, EIO, true);
  const std::string error = error_of([&] { storage.load(PLAYERS, "alice"); });
  EXPECT_THAT(error, testing::AllOf(HasSubstr("the disk failed (Input/output error)"), Not(HasSubstr("damaged"))));
  disk.clear();
  // The same Storage reads on once the disk recovers; the failed read has not spoilt it.
  EXPECT_EQ(storage.load(PLAYERS, "alice"), "x");
}

/// A world whose last commit was cut short by a kill as it wrote the file, leaving the journal that undoes it.
class HotJournal : public WorldFile {
 protected:
  // Commits one value in full, then has a child start a larger commit and end in the middle of it,
  // which leaves the journal beside a half-finished file.
  void SetUp() override {
    {
      Storage storage(file);
      storage.store(PLAYERS, "alice", "reported");
      storage.commit();
    }
    const pid_t child = fork();
    if (child == 0) {
      Storage storage(file);
      // Some 50000 bytes, enough to spread the commit over many pages of the file.
      for (int x = 0; x < 50; ++x) storage.store(NODES, {x, 0, 0}, std::string(1000, 'n'));
      storage.store(PLAYERS, "alice", "cut short");
      set_file_fault([this](FileCall call, const std::string& written) {
        // The hook serves as a trap and not as a fault. When the world file itself is synced, its
        // new pages are written, but the journal that ends the commit by its removal is still
        // there.
        if (call == FileCall::sync && written.ends_with("/world.sqlite")) _exit(0);
        return std::error_code{};
      });
      storage.commit();
      // Reached only if the trap was never sprung; the code 1 then fails the check of the status
      // below.
      _exit(1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    journal = read("world.sqlite-journal").value_or("");
    // A journal this long holds earlier pages and is more than an empty or header-only remainder.
    ASSERT_GT(journal.size(), 1000u);
  }

  // The opening itself does the rolling back. The old value must be back, and a block that only
  // the cut-short commit had written must be gone.
  void expect_rolled_back() {
    Storage storage(file);
    EXPECT_EQ(storage.load(PLAYERS, "alice"), "reported");
    EXPECT_EQ(storage.load(NODES, {1, 0, 0}), std::nullopt);
  }

  std::string journal;
};

TEST_F(HotJournal, ALookThatFailsStopsTheOpenAndTheJournalStaysForTheNext) {
  for (const int error : {EIO, EACCES}) {
    // Only the first look at whether the journal is there fails.
    set_file_fault([error, failed = false](FileCall call, const std::string& looked) mutable {
      // The exchange is evaluated last, so calls about other files do not use up the single
      // failure.
      if (call != FileCall::stat || !looked.ends_with("/world.sqlite-journal") || std::exchange(failed, true))
        return std::error_code{};
      return std::error_code(error, std::generic_category());
    });
    EXPECT_THAT(error_on_opening(), HasSubstr(concat("/world.sqlite-journal is there cannot be told (",
                                                     std::generic_category().message(error), ")")));
    set_file_fault(nullptr);
    // Going on without the journal would take the half-written file for a finished one, so a
    // failed look must leave it whole.
    EXPECT_TRUE(read("world.sqlite-journal") == journal);
  }
  expect_rolled_back();
}

TEST_F(HotJournal, ACallThatFailsAsItRollsBackSaysWhyAndTheNextOpenFinishesIt) {
  const FailedCall CASES[] = {
      {FileCall::open, EMFILE, "/world.sqlite-journal cannot be opened (Too many open files)"},
      {FileCall::remove, EIO, "the disk failed (Input/output error)"},
  };
  for (const auto& [failed, error, reason] : CASES) {
    // Every call of the kind fails, since SQLite takes an open that fails as it looks for a hot journal for one.
    set_file_fault([failed, error](FileCall call, const std::string& file) {
      if (call != failed || !file.ends_with("/world.sqlite-journal")) return std::error_code{};
      return std::error_code(error, std::generic_category());
    });
    EXPECT_THAT(error_on_opening(), HasSubstr(reason)) << call_name(failed);
    set_file_fault(nullptr);
    // The journal has to outlast each failed attempt, also because the next case and the final
    // opening start from it.
    EXPECT_TRUE(read("world.sqlite-journal") == journal) << call_name(failed);
  }
  expect_rolled_back();
}

TEST_F(HotJournal, IsRolledBackWhereTheWorldsFolderIsReachedThroughALink) {
  std::filesystem::create_directory_symlink(path(""), path("linked"));
  // The helper opens whatever this member names, so the rollback now has to find the journal by
  // way of the link.
  file = path("linked/world.sqlite");
  expect_rolled_back();
}

TEST(SavedBlocks, ADamagedOneIsRefusedAndNotOverwritten) {
  ContentRegistry content;
  Storage storage(Storage::IN_MEMORY);
  const auto generator = make_generator({.mgname = "singlenode"}, content);
  // Two stores over one Storage: the reader has not fetched the block, so it must decode the saved
  // bytes rather than use a copy from the writer.
  BlockStore writer(content, storage), reader(content, storage);
  writer.start(*generator);
  reader.start(*generator);
  writer.set_cell(*writer.fetch({1, -2, 3}), 7, {content.node("test:stone").id});
  writer.save();
  std::string bytes = *storage.load(NODES, {1, -2, 3});
  // Flips a single bit in the middle and keeps the length, so only a look at the content can
  // reveal the damage.
  bytes[bytes.size() / 2] ^= 1;
  storage.store(NODES, {1, -2, 3}, bytes);

  EXPECT_EQ(error_of([&] { reader.fetch({1, -2, 3}); }), "The saved block (1,-2,3) is damaged");
  // Saving after the refusal must not put a freshly generated block in place of the damaged bytes.
  reader.save();
  EXPECT_EQ(storage.load(NODES, {1, -2, 3}), bytes);
}

TEST(SavedBlocks, CutOrAlteredBytesNeverCrashTheDecoders) {
  ContentRegistry content;
  Block block({}, BlockCells({}));
  // The value 200 lies above 127, so a decoder that took it for a signed byte would give back
  // another number.
  block.cells.set(4095, {content.node("test:chest").id, 200, 3});
  block.metadata[4095] = {{{"owner", "alice"}}, {{"main", {.stacks = {{content, "test:gem 3"}, {}}, .width = 2}}}};
  block.timers[9] = {2.5, 1};
  block.unsettled[17] = 4;
  const std::string block_bytes = encode_block(block, content);
  EXPECT_EQ(decode_block(block_bytes, {}, content).cells[4095], block.cells[4095]);
  EXPECT_EQ(decode_block(block_bytes, {}, content).attachments.metadata, block.metadata);

  NodeChange change{.pos = {1, 2, 3}, .before = block.cells[4095], .after = {content.node("test:lamp").id, 0, 1}};
  // The change carries its optional parts too, so the cuts and alterations below also fall within
  // them.
  change.cleared = std::make_unique<NodeBelongings>(NodeBelongings{block.metadata[4095], NodeTimer{2.5, 1}});
  change.fields = std::make_unique<Fields>(Fields{{"state", "on"}});
  const std::string change_bytes = encode_change(change, content);
  const NodeChange decoded = decode_change(change_bytes, {1, 2, 3}, content);
  EXPECT_EQ(concat(content.definition(decoded.before.id).name, ' ', int{decoded.before.param1}, ' ',
                   content.definition(decoded.after.id).name, ' ', int{decoded.after.param2}),
            "test:chest 200 test:lamp 1");
  EXPECT_EQ(decoded.cleared->metadata, block.metadata[4095]);
  EXPECT_EQ(decoded.cleared->timer->timeout, 2.5);
  EXPECT_EQ(*decoded.fields, *change.fields);

  const std::pair<std::string, std::function<void(std::string_view)>> decoders[] = {
      {block_bytes, [&](std::string_view bytes) { decode_block(bytes, {}, content); }},
      {change_bytes, [&](std::string_view bytes) { decode_change(bytes, {}, content); }},
  };
  for (const auto& [bytes, decode] : decoders) {
    for (std::size_t place = 0; place < bytes.size(); ++place) {
      // Every shorter beginning, from no bytes at all to all but the last, has to be refused.
      EXPECT_THROW(decode(bytes.substr(0, place)), StorageError);
      for (const char value : {'\x00', '\x7f', '\xff'}) {
        std::string altered = bytes;
        altered[place] = value;
        // An altered byte may still give something readable, for instance another letter in a
        // text, so no error is accepted. An error that does come must speak of damage.
        EXPECT_THAT(error_of([&] { decode(altered); }), testing::AnyOf("", HasSubstr("is damaged")));
      }
    }
  }
}

}  // namespace
}  // namespace loam::headless
