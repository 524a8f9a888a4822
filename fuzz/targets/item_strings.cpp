// Item strings, and any bytes as an item's metadata.
#include "fuzz/harness.h"
#include "fuzz/trial_world.h"

namespace loam {

void fuzz(std::string_view bytes) {
  const Core& core = shared_world().console().core;
  ItemStack stack = core.stack(bytes);
  require(core.stack(stack.to_string()) == stack, "a stack reads back");
  if (stack.empty()) stack = core.stack("default:stone");
  stack.set_meta(bytes.substr(0, bytes.size() / 4), bytes);
  require(core.stack(stack.to_string()) == stack, "metadata reads back");
}

}  // namespace loam
