/*
 * Crafts a lantern from a torch and glass, places and clicks it, then checks its light, the chat
 * command's count and that it is dark after 61 seconds.
 */
#include "examples/lantern/lantern.h"

#include "tests/fixture/scene.h"

namespace loam {
namespace {

using Lanterns = Scene;

TEST_F(Lanterns, LightTheNightForAMinute) {
  core().load<lantern::Lantern>("lantern");
  core().server.set_timeofday(0);

  alice.place(alice.crafts({{"default:torch", "default:glass"}}), {0, 1, 0});
  alice.click({0, 1, 0});
  EXPECT_EQ(core().map.get_node_light({1, 1, 0}), 11);
  EXPECT_EQ(alice.say("/lanterns"), "Lanterns lit: 1");

  wait(61);
  EXPECT_EQ(name_at({0, 1, 0}), "lantern:dark");
}

}  // namespace
}  // namespace loam
