// Entities' saved data. The first byte picks one of the registered entities; it wakes with the rest, and lives a
// little.
#include "fuzz/harness.h"
#include "fuzz/trial_world.h"

namespace loam {

void fuzz(std::string_view bytes) {
  if (bytes.empty()) return;
  TrialWorld& world = shared_world();
  Console& console = world.console();
  const auto& kinds = console.core.registered_entities();
  const std::string& name = std::next(kinds.begin(), static_cast<unsigned char>(bytes[0]) % kinds.size())->first;

  // The same stage for every input, so that a failure can be repeated.
  console.core.random = Random(1);
  world.play(
      "respawn\nmove 3,0.5,0\n/clearobjects\n/clearinv\nfill -1,0,-1 1,0,1 default:dirt_with_grass\n"
      "fill 0,1,0 0,2,0 air\n/giveme farming:wheat\n/giveme mobs:shears\nwield 1");
  const Object* object = console.core.objects.add_entity({0, 1.2, 0}, name, bytes.substr(1));
  if (!object) return;
  const std::string number = concat('#', console.world.number_of(*object));
  world.play(replace_all("wait 0.6\ninspect #\nclick #\nwield 2\nclick #\npunch #\nwait 0.1\nsave", "#", number));

  for (Entity* entity : console.core.objects.get_active_entities())
    console.core.objects.add_entity({0, 2, 0}, entity->name(), entity->get_staticdata());
  world.play("move 0,0.5,0\nwait 0.1");
}

}  // namespace loam
