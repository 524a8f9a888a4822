// The rows of a block's objects and of a player.
#include "engine/headless/objects/stored_object.h"
#include "engine/headless/players/saved_player.h"
#include "fuzz/harness.h"
#include "fuzz/trial_world.h"

namespace loam {

void fuzz(std::string_view bytes) {
  using namespace headless;
  // Input that does not decode is skipped; what does must survive a round trip as equal values.
  if (const auto objects = decode_objects(bytes))
    require(decode_objects(encode_objects(*objects)) == objects, "the objects read back");

  const Content& content = shared_world().console().core.content;
  const auto decoded = decode_player(content, bytes);
  if (const auto* player = std::get_if<SavedPlayer>(&decoded)) {
    // The input need not equal what is written, since it may be in another form. What is written
    // must decode again and give the same text, so the two players are compared by their
    // encodings.
    const std::string written = encode_player(*player);
    const auto again = decode_player(content, written);
    require(std::holds_alternative<SavedPlayer>(again) && encode_player(std::get<SavedPlayer>(again)) == written,
            "a player reads back");
  }
}

}  // namespace loam
