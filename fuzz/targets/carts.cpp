// "railcart.txt": the carts are loaded, roll with and without a player near, are handled, and are saved again.
#include "fuzz/harness.h"
#include "fuzz/trial_world.h"
#include "railcart/railcart.h"

namespace loam {

void fuzz(std::string_view bytes) {
  const auto carts = railcart::parse_carts(bytes);
  if (!carts) return;

  TrialWorld world;
  world.write("railcart.txt", bytes);
  world.start();
  world.play(
      "fill -4,0,0 4,0,0 rails:rail\nfill 4,0,1 4,0,3 rails:rail\n/giveme railcart:cart\nwield railcart:cart\n"
      "place 4,0,3\nwait 1\nclick #2\npunch #2\npunch #3\nwait 0.5\nclick #2\nmove 500,0,0\nwait 3");
  const auto count = [&] { return world.console().core.find_module<railcart::Railcart>()->allcarts.size(); };
  const size_t before = count();
  require(before >= carts->size(), "every cart is loaded");
  world.restart();
  require(count() == before, "every cart reads back");
}

}  // namespace loam
