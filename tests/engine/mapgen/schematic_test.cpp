/*
 * Parses schematics from text and checks the materials and layers that come out, or the message
 * for a faulty text.
 */
#include "engine/headless/mapgen/schematic.h"

#include "tests/fixture/scene.h"

namespace loam::headless {
namespace {

TEST(Schematics, ReadsMaterialsAndLayers) {
  // Mixes both kinds of line ending, comments, a blank line and a last row without a line break,
  // all of which have to be accepted.
  const Schematic bush = parse_schematic(
      "# A bush\r\nsize 3 2\r\nnode T a:trunk force\nnode l a:leaf chance 60 # thin\n\nlayer 2 4\n.T.\n...\n"
      "layer\n...\n..l");

  ASSERT_THAT(bush.materials, SizeIs(2));
  // A material without a chance gets 100, and "force" sets the last field.
  EXPECT_THAT(bush.materials[0], ::testing::FieldsAre('T', "a:trunk", 100, true));
  EXPECT_THAT(bush.materials[1], ::testing::FieldsAre('l', "a:leaf", 60, false));
  // The first two fields are the least and greatest height of a layer, 1 and 1 when left out. Dots
  // store nothing; the "l" in the third column of the second row becomes x = 2, z = 1 and material
  // 1.
  EXPECT_THAT(bush.layers, ElementsAre(::testing::FieldsAre(2, 4, ElementsAre(::testing::FieldsAre(1, 0, 0))),
                                       ::testing::FieldsAre(1, 1, ElementsAre(::testing::FieldsAre(2, 1, 1)))));
}

TEST(Schematics, AFaultNamesItsLine) {
  // The allowed range can depend on what was read before: after a least height of 3 the greatest
  // must be 3 to 64. Heights also add up over layers, so 64 + 1 is refused at the second one.
  const std::pair<const char*, const char*> cases[] = {
      {"", "line 1: expected \"size\""},
      {"size 17 1", "line 1: expected a number from 1 to 16"},
      {"size 1 1 1", "line 1: expected the end of the line"},
      {"size 1 1\nnode T a:b", "line 2: there is no layer"},
      {"size 1 1\nnode . a:b", "line 2: expected a letter or digit and a node's name"},
      {"size 1 1\nnode T a:b\nnode T a:c", "line 3: the symbol \"T\" is taken"},
      {"size 1 1\nnode T a:b often", "line 2: expected \"force\" or \"chance\""},
      {"size 1 1\nlayer 3 2\n.", "line 2: expected a number from 3 to 64"},
      {"size 1 1\nlayer 64\n.\nlayer\n.", "line 4: higher than 64 nodes"},
      {"size 2 2\nlayer\n..\n.", "line 4: expected a row of 2 symbols"},
      {"size 2 2\nlayer\n..", "line 3: expected a row of 2 symbols"},
      {"size 1 1\nlayer\n.\n.", "line 4: expected \"node\" or \"layer\""},
      {"size 1 1\nlayer\nX", "line 3: unknown symbol \"X\""},
  };
  for (const auto& each : cases) EXPECT_EQ(error_of([&] { parse_schematic(each.first); }), each.second);
}

}  // namespace
}  // namespace loam::headless
