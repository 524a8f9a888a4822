/*
 * Tests how item strings become stacks and turn back into text, how tools wear out, and how a
 * stack is spread over a list.
 */
#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

using ItemStacks = EngineScene;

TEST_F(ItemStacks, AreReadFromItemStrings) {
  register_more = [](Core& core) { core.register_alias("fruit", "test:apple"); };
  // Counts are clipped, to 1 for the pick and to 65535 for an unknown item, which keeps its name.
  // A count that is not positive, or an unclosed quote, gives an empty stack.
  const std::pair<std::string, std::string> cases[] = {
      {" fruit  3 ", "test:apple 3"},
      {"test:pick 5 100", "test:pick 1 100"},
      {"gone:thing 1e9", "gone:thing 65535"},
      {"test:apple 0", ""},
      {"test:apple -1", ""},
      {"test:apple nan", ""},
      {"test:apple 1 0 \"open", ""},
  };
  for (const auto& [text, canonical] : cases) EXPECT_EQ(core().stack(text).to_string(), canonical) << text;

  ItemStack noted = core().stack("test:apple 2");
  noted.set_meta("", "plain");
  // The length is passed because the text begins with a zero byte, at which a plain literal would
  // end.
  noted.set_meta("a \"key\"=", std::string("\0\n\\\xff", 4));
  EXPECT_EQ(core().stack(noted.to_string()), noted);
}

TEST_F(ItemStacks, OnlyToolsWearAndTheyBreak) {
  ItemStack apple = core().stack("test:apple"), pick = core().stack("test:pick");
  apple.add_wear(70000);
  // 65535 is the most wear a tool survives; one more empties the stack.
  pick.add_wear(65535);
  EXPECT_EQ(apple.to_string(), "test:apple");
  EXPECT_EQ(pick.wear(), 65535);
  pick.add_wear(1);
  EXPECT_TRUE(pick.empty());
}

TEST_F(ItemStacks, AddingTopsUpLikeStacksAndThenSpreads) {
  // The 60 apples have room for 4 and the empty slot for 64, together 68. The marked apple has
  // metadata and so takes none. Of 70 apples, 2 come back.
  InventoryList list = {{{}, core().stack("test:apple 60"), core().stack("test:apple 1 0 \"marked\"")}};
  EXPECT_TRUE(list.room_for_item(core().stack("test:apple 68")));
  EXPECT_FALSE(list.room_for_item(core().stack("test:apple 69")));
  EXPECT_EQ(list.add_item(core().stack("test:apple 70")).to_string(), "test:apple 2");
  EXPECT_EQ(list.stacks[0].count(), 64);
  EXPECT_EQ(list.stacks[2].count(), 1);
}

}  // namespace
}  // namespace loam
