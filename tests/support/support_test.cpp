/*
 * Tests text and record conversion, vectors, and how files are written, replaced and set aside. A
 * parser's result is false when it refuses its text, but write_file and its like return an error
 * code, so EXPECT_FALSE around one of those means that it succeeded. The file tests work in the
 * fixture's own folder and mostly check three things after a step: the code returned, the text now
 * under the name, and the full listing, which shows any temporary file left behind. Failures are
 * brought about by a failing disk, a death at a rename, another user or a tight descriptor limit.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "support/files.h"
#include "support/name_lists.h"
#include "support/position_text.h"
#include "support/record.h"
#include "support/utf8.h"
#include "tests/fixture/death_at_rename.h"
#include "tests/fixture/failing_disk.h"
#include "tests/fixture/scene.h"
#include "tests/fixture/test_world.h"
#include "tests/fixture/unreadable_file.h"

namespace loam {
namespace {

TEST(Serializer, WritesItsOneForm) {
  Record record;
  // "list" is set before "key" but is expected after it, so the text does not follow the order of
  // insertion. "two words" is no identifier and therefore needs brackets and quotes.
  record.set("list", Record().push_back(1).push_back("two")).set("key", true).set("two words", 0.1);
  EXPECT_EQ(serialize(record), R"(return {key = true, list = {1, "two"}, ["two words"] = 0.1})");
}

TEST(Serializer, KeepsDoublesAndBytesExactly) {
  std::string every_byte;
  // The digit after each byte catches an escape written too short: byte 1 as \1 followed by 7
  // would read back as \17, which is another byte.
  for (int code = 0; code < 256; ++code) every_byte += {static_cast<char>(code), '7'};
  Record record;
  record.set(every_byte, every_byte).set("nil", "a key").set("inf", Vec3{1, 2, 3});
  // 0.1 + 0.2 needs 17 significant digits to read back as the same double. The others stand at the
  // edges of the range: a subnormal, the largest finite double, and infinity.
  for (const double number : {0.1 + 0.2, -1e-308, 1.7976931348623157e308, std::numeric_limits<double>::infinity()})
    record.push_back(number);
  EXPECT_EQ(deserialize(serialize(record)), record);
}

TEST(Serializer, RefusesWhatIsCutShortEndlessOrCode) {
  const std::string whole = R"(return {a = {1, "t\n"}, ["b c"] = false})";
  // Tries every proper prefix, from the empty text to the one that lacks just the last brace, so a
  // half-written file can't pass for a shorter record.
  for (size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(deserialize(whole.substr(0, length))) << length;
  // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
  EXPECT_FALSE(deserialize("return " + std::string(100'000, '{')));
  // In turn: a function call, a missing separator, text after the value, an escape above 255, and
  // a comma with no element before it.
  for (const char* text : {"return os.exit()", "return {1 2}", "return {} x", R"(return "\999")", "return {,}"})
    EXPECT_FALSE(deserialize(text)) << text;
}

TEST(Text, OnlyFiniteDecimalsAreNumbers) {
  EXPECT_EQ(parse_number(" -2.5e1 "), -25);
  // "1e999" has the form of a decimal but overflows a double to infinity, so it is refused like
  // "inf".
  for (const char* text : {"", "nan", "inf", "-inf", "1e999", "1x", "+-1", "1 2"})
    EXPECT_FALSE(parse_number(text)) << text;
  // A finite number, but beyond the range of a 32-bit int.
  EXPECT_FALSE(parse_int("1e12"));
}

TEST(Text, PositionsAndAreasReadBack) {
  // Negative zero must lose its sign, or equal positions would print as different texts.
  EXPECT_EQ(pos_to_string({1, -2.5, -0.0}), "(1,-2.5,0)");
  for (const char* text : {"(1.0,-2.5,3.0)", "1 -2.5 3", "1, -2.5, 3"})
    EXPECT_EQ(string_to_pos(text), (Vec3{1, -2.5, 3}));
  EXPECT_FALSE(string_to_pos("1,2"));
  EXPECT_EQ(string_to_area("(1,2,3) (4,5,6)"), (std::pair<Vec3, Vec3>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_FALSE(string_to_area("(1,2,3) 4,5,6"));
}

TEST(Text, LinesEndWithALineFeedOrACarriageReturnAndALineFeed) {
  // Empty lines are dropped by default. A carriage return inside a line stays, while the one that
  // ends the text goes even with no line feed after it.
  EXPECT_THAT(lines("a\r\n\r\nb\rc\nd\r"), ElementsAre("a", "b\rc", "d"));
  // With keep, the text after the last line feed counts as a line too, hence the empty piece at
  // the end.
  EXPECT_THAT(lines("a\r\n\nb\n", EmptyPieces::keep), ElementsAre("a", "", "b", ""));
}

TEST(Text, TruncatingSplitsNoCharacter) {
  // The characters take 1, 2 and 3 bytes, so a limit of 5 falls inside the last one, which is
  // dropped whole and leaves 3 bytes.
  EXPECT_EQ(utf8::truncate("aя€", 5), "aя");
  // This text is already broken, as the third byte of its character is missing. There is no whole
  // character to save, and the cut falls at the limit.
  EXPECT_EQ(utf8::truncate("\xe2\x82", 1), "\xe2");
}

// Whether a field of the type takes the braces as a definition would give them.
template <class Field>
concept TakesFlat = requires(void (*take)(Field)) {
  // `take` is never called: the concept only asks whether the braces could initialize a parameter
  // of type Field.
  take({"a.png", "b.png"});
};
template <class Field>
concept TakesTwoLists = requires(void (*take)(Field)) {
  take({{"a.png"}, {"b.png"}});
};
template <class Field>
concept TakesOneList = requires(void (*take)(Field)) {
  take({{"a.png", "b.png"}});
};

// Two string literals decay to two `const char*`, which the vector's constructor from a pair of
// iterators accepts. So the flat form compiles, but does not mean a list of names.
static_assert(TakesFlat<std::vector<Names>>, "the fault that the types below close");
static_assert(!TakesFlat<NameLists> && TakesOneList<NameLists> && TakesTwoLists<NameLists>);
static_assert(TakesFlat<TextureSets> && TakesOneList<TextureSets> && TakesTwoLists<TextureSets>);
// A TextureSet is a single set, so two inner lists must not compile, where TextureSets takes them
// as two sets.
static_assert(TakesFlat<TextureSet> && TakesOneList<TextureSet> && !TakesTwoLists<TextureSet>);
static_assert(!std::is_constructible_v<NameLists, const char*, const char*>);

// As a definition's field takes them.
std::vector<Names> sets_of(TextureSets sets) { return sets; }
// The braces initialize the parameter and the return converts it to plain names, so one call tests
// both conversions.
Names set_of(TextureSet set) { return set; }

TEST(Text, TexturesWrittenFlatAreOneSetAndInListsAreSets) {
  const std::vector<Names> ONE_SET{{"a.png", "b.png"}};
  EXPECT_EQ(sets_of({"a.png", "b.png"}), ONE_SET);
  EXPECT_EQ(sets_of({{"a.png", "b.png"}}), ONE_SET);
  EXPECT_EQ(sets_of({{"a.png"}, {"b.png"}}), (std::vector<Names>{{"a.png"}, {"b.png"}}));
  EXPECT_EQ(sets_of({"a.png"}), sets_of({{"a.png"}}));
  // Empty braces give no sets, not one set without names.
  EXPECT_THAT(sets_of({}), IsEmpty());

  EXPECT_EQ(set_of({"a.png", "b.png"}), ONE_SET.front());
  EXPECT_EQ(set_of({{"a.png", "b.png"}}), ONE_SET.front());
  EXPECT_EQ(set_of({"a.png"}), Names{"a.png"});
}

TEST(Vectors, HalvesRoundUpAndWildPositionsLieOutsideTheMap) {
  // A half goes toward positive infinity, not away from zero: -0.5 gives 0, and 0.5 gives 1.
  EXPECT_EQ(vector::round({-0.5, 0.5, 1.49}), (Vec3{0, 1, 1}));
  EXPECT_EQ(to_node({-0.5, -0.51, 2.5}), (NodePos{0, -1, 3}));
  // Casting NaN or a number this large straight to an integer is undefined in C++, so to_node has
  // to deal with them before it converts. Its result must then fail the validity check.
  for (const double wild : {std::nan(""), 1e300, -HUGE_VAL}) EXPECT_FALSE(is_valid_pos(to_node({wild, 0, 0})));
  // Equal points have distance 0, and dividing by it would give NaN instead of the zero vector.
  EXPECT_EQ(vector::direction({1, 1, 1}, {1, 1, 1}), Vec3{});
  EXPECT_DOUBLE_EQ(vector::angle({1, 0, 0}, {0, 0, 2}), PI / 2);
}

using Files = Scene;
namespace fs = std::filesystem;

// umask can only be read by setting it, so the mask is 0 for a moment and then put back.
mode_t umask_now() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

/// What the folder holds, by name.
std::vector<std::string> listing(const std::string& folder) {
  // A folder lists its names in no fixed order; sorting lets the tests compare with ElementsAre.
  std::vector<std::string> names;
  EXPECT_FALSE(list_folder(folder, names));
  std::ranges::sort(names);
  return names;
}

TEST_F(Files, AWriteThatFailsAtAnyCallLeavesTheOldTextAndNothingBeside) {
  write("kept", "old");
  FailingDisk disk(path(""));
  ASSERT_FALSE(write_file(path("kept"), "new"));
  // The write above met no failure, and the calls it made are the list of points at which the loop
  // below makes one fail.
  const std::vector<FailingDisk::Call> calls = disk.calls();
  EXPECT_GE(calls.size(), 5U);  // read, create, write, sync, rename
  for (const int error : {EIO, ENOSPC}) {
    for (size_t call = 0; call < calls.size(); ++call) {
      write("kept", "old");
      // The empty kind counts calls of every kind, and the count begins at 1, hence call + 1.
      disk.fail({}, static_cast<int>(call + 1), error);
      // Looking for what an earlier write left is no part of the write.
      const bool is_of_the_file = fs::path(calls[call].path).filename().string().starts_with("kept");
      // An error on the file or its temporary must be reported and leave the old text. An error on
      // any other path is swallowed, and the new text arrives.
      EXPECT_EQ(write_file(path("kept"), "new"),
                is_of_the_file ? std::error_code(error, std::generic_category()) : std::error_code())
          << call_name(calls[call].call) << ' ' << calls[call].path;
      EXPECT_EQ(read("kept"), is_of_the_file ? "old" : "new") << call;
      EXPECT_THAT(listing(path("")), ElementsAre("kept")) << call;
    }
  }
  EXPECT_TRUE(read_file(path("absent")).is_missing());
  // A folder can't be read as a file, but it exists. Missing must mean absent, not merely
  // unreadable.
  fs::create_directory(path("folder"));
  EXPECT_FALSE(read_file(path("folder")).is_missing());
}

TEST_F(Files, AWriteRemovesWhatAWriteCutShortLeftAndNothingElse) {
  write("kept", "old");
  // Death at the first rename comes after the temporary file is made and before it takes the name
  // "kept", so the temporary stays behind.
  ASSERT_TRUE(dies_at_rename(1, [&] { (void)write_file(path("kept"), "cut short"); }));
  ASSERT_THAT(listing(path("")), ElementsAre("kept", StartsWith("kept.tmp.")));
  // Close to the name of a leftover, yet not one: no suffix, a short word, capitals, and the
  // temporary of a different file. The next write must spare all four.
  for (const char* other : {"kept.tmp", "kept.tmp.mine", "kept.tmp.ABCDEF", "other.tmp.abcdef"}) write(other, "");
  ASSERT_FALSE(write_file(path("kept"), "new"));
  EXPECT_THAT(listing(path("")),
              ElementsAre("kept", "kept.tmp", "kept.tmp.ABCDEF", "kept.tmp.mine", "other.tmp.abcdef"));
  EXPECT_EQ(read("kept"), "new");
}

TEST_F(Files, RemovingAMissingFileIsNoErrorAndAFolderSyncCanFail) {
  EXPECT_FALSE(remove_file(path("absent")));
  FailingDisk disk(path(""));
  disk.fail(FileCall::sync, 1, EIO);
  EXPECT_EQ(sync_folder(path("")), std::errc::io_error);
  // The planned failure strikes once, so the same call now succeeds.
  EXPECT_FALSE(sync_folder(path("")));
  disk.fail(FileCall::remove, 1, EACCES);
  write("file", "text");
  EXPECT_EQ(remove_file(path("file")), std::errc::permission_denied);
  EXPECT_EQ(read("file"), "text");
}

/// Under a limit on open files, as a shell may set one, a listing needs one descriptor, and where there is none it says
/// so rather than giving some other reason.
TEST_F(Files, AListingNeedsOneFreeDescriptorAndSaysWhenThereIsNone) {
  write("kept", "");
  // dup returns the lowest free descriptor, and closing it frees that number again. The limit is
  // one above the highest number allowed: if 3 is the lowest free, a limit of 3 leaves none and a
  // limit of 4 leaves one.
  const int lowest_free = dup(0);
  ASSERT_GE(lowest_free, 0);
  close(lowest_free);
  rlimit usual{};
  getrlimit(RLIMIT_NOFILE, &usual);
  std::vector<std::string> names;
  for (const auto& [free, expected] : {std::pair{0, std::errc::too_many_files_open}, std::pair{1, std::errc{}}}) {
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again.
    const rlimit tight{static_cast<rlim_t>(lowest_free + free), usual.rlim_max};
    setrlimit(RLIMIT_NOFILE, &tight);
    const std::error_code error = list_folder(path(""), names);
    // Restored before any check, so that reporting a failure can open files.
    setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_EQ(error, expected) << free << " free: " << error.message();
    if (!error) {
      EXPECT_THAT(names, ElementsAre("kept"));
    }
  }
}

TEST_F(Files, AReplacedFileStaysClosedToOthers) {
  namespace fs = std::filesystem;
  write("closed", "old");
  fs::permissions(path("closed"), fs::perms::owner_read | fs::perms::owner_write);
  // The new text arrives in a new file that is renamed into place, so the old mode has to be
  // carried over to it.
  ASSERT_FALSE(write_file(path("closed"), "new"));
  EXPECT_EQ(fs::status(path("closed")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Files, AFileThatCannotBeReadIsNotReplaced) {
  write("theirs", "their accounts");
  // The other user owns the folder and could replace the file by a rename. What must stop the
  // write is that the old text can't be read.
  give_to_other_user(path(""));
  close_to_other_user(path("theirs"));
  EXPECT_EQ(run_as_other_user([&] { return write_file(path("theirs"), "ours") ? 1 : 0; }), 1);
  std::filesystem::permissions(path("theirs"), std::filesystem::perms::owner_read);
  EXPECT_EQ(read("theirs"), "their accounts");
  EXPECT_THAT(listing(path("")), ElementsAre("theirs"));
}

TEST_F(Files, AFileForItsOwnerIsClosedToOthersFromTheStartAndAnOldOneKeepsItsMode) {
  namespace fs = std::filesystem;
  constexpr fs::perms owner = fs::perms::owner_read | fs::perms::owner_write;
  ASSERT_FALSE(write_file(path("new"), "secret", FileAccess::owner_only));
  EXPECT_EQ(fs::status(path("new")).permissions(), owner);
  // The third argument names the file whose mode and owner the copy takes over. It is absent here,
  // so the access asked for decides.
  ASSERT_FALSE(write_synced_file(path("copy"), "secret", path("absent"), FileAccess::owner_only));
  EXPECT_EQ(fs::status(path("copy")).permissions(), owner);

  write("shared", "old");
  fs::permissions(path("shared"), owner | fs::perms::group_read);
  ASSERT_FALSE(write_file(path("shared"), "new", FileAccess::owner_only));
  // owner_only applies to new files; the group's read permission on the old one survives.
  EXPECT_EQ(fs::status(path("shared")).permissions(), owner | fs::perms::group_read);
}

TEST_F(Files, NoWriteFollowsALinkOrTakesAFileItDidNotMake) {
  namespace fs = std::filesystem;
  const TestWorld outside;
  outside.write("target", "outside");
  // Links under names that a writer might use for its temporary file. Writing through one would
  // change "target" in the other folder, which is checked below.
  for (const char* planted : {"auth.txt.tmp", "copy.saving"}) fs::create_symlink(outside.path("target"), path(planted));
  write("planted", "someone's");

  // The copy that a save renames into place itself: it refuses what stands under its name, and leaves it.
  EXPECT_EQ(write_synced_file(path("copy.saving"), "ours", path("copy")), std::errc::file_exists);
  EXPECT_EQ(write_synced_file(path("planted"), "ours", path("copy")), std::errc::file_exists);
  EXPECT_EQ(read("planted"), "someone's");
  // The atomic write's own temporary file has a name that nothing planted holds, and a link in the file's place is
  // replaced, not written through.
  ASSERT_FALSE(write_file(path("auth.txt"), "accounts", FileAccess::owner_only));
  fs::create_symlink(outside.path("target"), path("railcart.txt"));
  ASSERT_FALSE(write_file(path("railcart.txt"), "carts"));
  EXPECT_EQ(read("railcart.txt"), "carts");
  // The rename replaced the link itself, so the name now holds a plain file.
  EXPECT_FALSE(fs::is_symlink(path("railcart.txt")));
  EXPECT_EQ(outside.read("target"), "outside");
  EXPECT_THAT(listing(path("")), ElementsAre("auth.txt", "auth.txt.tmp", "copy.saving", "planted", "railcart.txt"));

  // A log is added to where it is, but never through a link.
  write("loam.log", "old lines\n");
  EXPECT_FALSE(make_file_to_add_to(path("loam.log")));
  EXPECT_EQ(read("loam.log"), "old lines\n");
  fs::create_symlink(outside.path("target"), path("other.log"));
  EXPECT_EQ(make_file_to_add_to(path("other.log")).message(), "it is a symbolic link, which is never followed");
}

TEST_F(Files, AReplacedFileKeepsItsOwnerAndANewOneTakesTheFolders) {
  namespace fs = std::filesystem;
  // Kept outside the lambda so that the result of the last stat can still be read after the call.
  struct stat found {};
  const auto owner_of = [&](const std::string& file) {
    EXPECT_EQ(stat(path(file).c_str(), &found), 0) << file;
    return std::pair(found.st_uid, found.st_gid);
  };
  const auto owner = owner_to_give_files_to();
  write("theirs", "old");
  ASSERT_EQ(chown(path("theirs").c_str(), owner.first, owner.second), 0);
  ASSERT_FALSE(write_file(path("theirs"), "new", FileAccess::owner_only));
  EXPECT_EQ(owner_of("theirs"), owner);
  ASSERT_FALSE(write_synced_file(path("theirs.saving"), "newer", path("theirs")));
  EXPECT_EQ(owner_of("theirs.saving"), owner);

  fs::create_directory(path("world"));
  ASSERT_EQ(chown(path("world").c_str(), owner.first, owner.second), 0);
  ASSERT_FALSE(write_file(path("world/auth.txt"), "accounts", FileAccess::owner_only));
  ASSERT_FALSE(make_file_to_add_to(path("world/loam.log")));
  for (const char* file : {"world/auth.txt", "world/loam.log"}) EXPECT_EQ(owner_of(file), owner) << file;
  // `found` still describes world/loam.log, the last file of the loop above, so that file must
  // stay last. With a mask of 022 the expected mode is 0644.
  EXPECT_EQ(found.st_mode & 0777, 0666 & ~umask_now());

  // A process that may not give a file to the owner of the one that it replaces still writes it, with the folder's
  // owner: as root, the other user replaces root's file; elsewhere the process replaces a file of its own.
  write("world/root's", "old");
  // The other user needs the right to pass through the outer folder to reach "world", which it
  // owns.
  fs::permissions(path(""), fs::perms::others_exec, fs::perm_options::add);
  EXPECT_EQ(run_as_other_user([&] { return write_file(path("world/root's"), "new") ? 1 : 0; }), 0);
  EXPECT_EQ(owner_of("world/root's"), owner);
  EXPECT_EQ(read("world/root's"), "new");
}

TEST_F(Files, SettingAsideOverwritesNothing) {
  // The second round finds file.bad taken and must move on to file.bad.2.
  for (const char* text : {"first", "second"}) {
    write("file", text);
    ASSERT_TRUE(set_file_aside(path("file"), ".bad"));
  }
  EXPECT_EQ(read("file.bad"), "first");
  EXPECT_EQ(read("file.bad.2"), "second");

  write("file", "third");
  std::filesystem::permissions(path("file"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Both earlier names are taken, so the copy becomes number 3. Unlike a file set aside, the
  // original must stay, and the copy takes its mode of 0600.
  EXPECT_EQ(copy_file_aside(path("file"), "third", ".bad"), path("file.bad.3"));
  EXPECT_EQ(read("file"), "third");
  EXPECT_EQ(read("file.bad.3"), "third");
  EXPECT_EQ(std::filesystem::status(path("file.bad.3")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace loam
