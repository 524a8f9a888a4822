#include <filesystem>
#include <limits>

#include "support/files.h"
#include "support/position_text.h"
#include "support/record.h"
#include "support/utf8.h"
#include "tests/fixture/scene.h"
#include "tests/fixture/unreadable_file.h"

namespace loam {
namespace {

TEST(Serializer, WritesItsOneForm) {
  Record record;
  record.set("list", Record().push_back(1).push_back("two")).set("key", true).set("two words", 0.1);
  EXPECT_EQ(serialize(record), R"(return {key = true, list = {1, "two"}, ["two words"] = 0.1})");
}

TEST(Serializer, KeepsDoublesAndBytesExactly) {
  std::string every_byte;
  for (int code = 0; code < 256; ++code) every_byte += {static_cast<char>(code), '7'};
  Record record;
  record.set(every_byte, every_byte).set("nil", "a key").set("inf", Vec3{1, 2, 3});
  for (const double number : {0.1 + 0.2, -1e-308, 1.7976931348623157e308, std::numeric_limits<double>::infinity()})
    record.push_back(number);
  EXPECT_EQ(deserialize(serialize(record)), record);
}

TEST(Serializer, RefusesWhatIsCutShortEndlessOrCode) {
  const std::string whole = R"(return {a = {1, "t\n"}, ["b c"] = false})";
  for (size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(deserialize(whole.substr(0, length))) << length;
  EXPECT_FALSE(deserialize("return " + std::string(100'000, '{')));
  for (const char* text : {"return os.exit()", "return {1 2}", "return {} x", R"(return "\999")", "return {,}"})
    EXPECT_FALSE(deserialize(text)) << text;
}

TEST(Text, OnlyFiniteDecimalsAreNumbers) {
  EXPECT_EQ(parse_number(" -2.5e1 "), -25);
  for (const char* text : {"", "nan", "inf", "-inf", "1e999", "1x", "+-1", "1 2"})
    EXPECT_FALSE(parse_number(text)) << text;
  EXPECT_FALSE(parse_int("1e12"));
}

TEST(Text, PositionsAndAreasReadBack) {
  EXPECT_EQ(pos_to_string({1, -2.5, -0.0}), "(1,-2.5,0)");
  for (const char* text : {"(1.0,-2.5,3.0)", "1 -2.5 3", "1, -2.5, 3"})
    EXPECT_EQ(string_to_pos(text), (Vec3{1, -2.5, 3}));
  EXPECT_FALSE(string_to_pos("1,2"));
  EXPECT_EQ(string_to_area("(1,2,3) (4,5,6)"), (std::pair<Vec3, Vec3>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_FALSE(string_to_area("(1,2,3) 4,5,6"));
}

TEST(Text, LinesEndWithALineFeedOrACarriageReturnAndALineFeed) {
  EXPECT_THAT(lines("a\r\n\r\nb\rc\nd\r"), ElementsAre("a", "b\rc", "d"));
  EXPECT_THAT(lines("a\r\n\nb\n", EmptyPieces::keep), ElementsAre("a", "", "b", ""));
}

TEST(Text, TruncatingSplitsNoCharacter) {
  EXPECT_EQ(utf8::truncate("aя€", 5), "aя");
  EXPECT_EQ(utf8::truncate("\xe2\x82", 1), "\xe2");
}

TEST(Vectors, HalvesRoundUpAndWildPositionsLieOutsideTheMap) {
  EXPECT_EQ(vector::round({-0.5, 0.5, 1.49}), (Vec3{0, 1, 1}));
  EXPECT_EQ(to_node({-0.5, -0.51, 2.5}), (NodePos{0, -1, 3}));
  for (const double wild : {std::nan(""), 1e300, -HUGE_VAL}) EXPECT_FALSE(is_valid_pos(to_node({wild, 0, 0})));
  EXPECT_EQ(vector::direction({1, 1, 1}, {1, 1, 1}), Vec3{});
  EXPECT_DOUBLE_EQ(vector::angle({1, 0, 0}, {0, 0, 2}), PI / 2);
}

using Files = Scene;

TEST_F(Files, AFailedWriteLeavesTheOldText) {
  write("kept", "old");
  std::filesystem::create_directory(path("kept.tmp"));
  EXPECT_TRUE(write_file(path("kept"), "new"));
  EXPECT_EQ(read("kept"), "old");
  EXPECT_TRUE(read_file(path("absent")).is_missing());
  EXPECT_FALSE(read_file(path("kept.tmp")).is_missing());
}

TEST_F(Files, AReplacedFileStaysClosedToOthers) {
  namespace fs = std::filesystem;
  write("closed", "old");
  fs::permissions(path("closed"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_FALSE(write_file(path("closed"), "new"));
  EXPECT_EQ(fs::status(path("closed")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Files, AFileThatCannotBeReadIsNotReplaced) {
  write("theirs", "their accounts");
  give_to_other_user(path(""));
  close_to_other_user(path("theirs"));
  EXPECT_EQ(run_as_other_user([&] { return write_file(path("theirs"), "ours") ? 1 : 0; }), 1);
  std::filesystem::permissions(path("theirs"), std::filesystem::perms::owner_read);
  EXPECT_EQ(read("theirs"), "their accounts");
  EXPECT_FALSE(std::filesystem::exists(path("theirs.tmp")));
}

TEST_F(Files, AFileForItsOwnerIsClosedToOthersFromTheStartAndAnOldOneKeepsItsMode) {
  namespace fs = std::filesystem;
  constexpr fs::perms owner = fs::perms::owner_read | fs::perms::owner_write;
  // A temporary file that an earlier write left open to everyone.
  write("new.tmp", "");
  fs::permissions(path("new.tmp"), fs::perms::all);
  ASSERT_FALSE(write_file(path("new"), "secret", FileAccess::owner_only));
  EXPECT_EQ(fs::status(path("new")).permissions(), owner);
  ASSERT_FALSE(write_synced_file(path("copy"), "secret", path("absent"), FileAccess::owner_only));
  EXPECT_EQ(fs::status(path("copy")).permissions(), owner);

  write("shared", "old");
  fs::permissions(path("shared"), owner | fs::perms::group_read);
  ASSERT_FALSE(write_file(path("shared"), "new", FileAccess::owner_only));
  EXPECT_EQ(fs::status(path("shared")).permissions(), owner | fs::perms::group_read);
}

TEST_F(Files, SettingAsideOverwritesNothing) {
  for (const char* text : {"first", "second"}) {
    write("file", text);
    ASSERT_TRUE(set_file_aside(path("file"), ".bad"));
  }
  EXPECT_EQ(read("file.bad"), "first");
  EXPECT_EQ(read("file.bad.2"), "second");

  write("file", "third");
  std::filesystem::permissions(path("file"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(copy_file_aside(path("file"), "third", ".bad"), path("file.bad.3"));
  EXPECT_EQ(read("file"), "third");
  EXPECT_EQ(read("file.bad.3"), "third");
  EXPECT_EQ(std::filesystem::status(path("file.bad.3")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace loam
