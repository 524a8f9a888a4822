// The engine under the built-in layer alone, with a few plain things to play with.
#pragma once

#include "engine/headless/world.h"
#include "tests/fixture/scene.h"

namespace loam {

/// "test:probe": keeps its saved data, and counts what happens to it.
class Probe final : public Entity {
 public:
  // The text "fails" throws before anything is stored, so such a probe keeps its initial fields.
  void on_activate(std::string_view staticdata, double dtime_s) override {
    if (staticdata == "fails") throw std::runtime_error("no waking");
    data = staticdata;
    seconds_away = dtime_s;
  }
  void on_step(double) override { ++steps; }
  void on_punch(const Punch& punch) override { punched_from = punch.direction; }
  std::string snapshot() const override { return data; }
  // Each saving adds a "+" to what is returned but not to `data`, so "a" comes back as "a+" after
  // one unloading and "a++" after two. The two special texts let a test remove the object, or
  // throw, in the middle of being saved.
  std::string get_staticdata() override {
    if (data == "fleeting") object().remove();
    if (data == "stubborn") throw std::runtime_error("no unloading");
    return data + "+";
  }

  std::string data;
  double seconds_away = 0;
  int steps = 0;
  // Empty until the first punch.
  std::optional<Vec3> punched_from;
};

class EngineScene : public Scene {
 protected:
  // The module reads `has_probes` and `register_more` when it runs, not here, so a derived fixture
  // or a test can still set them before the core is first used.
  EngineScene() {
    loads_game = false;
    test_module = [this](Core& core) {
      core.register_node("test:stone", {.groups = {{"cracky", 3}}});
      core.register_craftitem("test:apple", {});
      core.register_craftitem("test:stick", {});
      core.register_tool("test:pick", {.stack_max = 1,
                                       .tool_capabilities = ToolCapabilities{
                                           .groupcaps = {{"cracky", {.times = {{3, 1.0}}}}},
                                           .damage_groups = {{"fleshy", 4}},
                                       }});
      if (has_probes)
        core.register_entity("test:probe", {.initial_properties = {.physical = true}, .create = entity_of<Probe>()});
      // Comes last, so that what it adds can build on the items above.
      if (register_more) register_more(core);
    };
  }

  /// A cube of one node.
  Object& probe(Vec3 pos, std::string_view data = "") { return spawn("test:probe", pos, data); }
  // The entity is dereferenced unchecked, so the object must hold a Probe.
  static Probe& state_of(const Object& object) { return *object.entity<Probe>(); }

  std::function<void(Core&)> register_more;
  bool has_probes = true;
};

}  // namespace loam
