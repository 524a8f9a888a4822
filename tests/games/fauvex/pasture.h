// A scene for creatures: a patch of ground whose surface is at height 0.5, with Alice on it.
#pragma once

#include "fauvex/mobs.h"
#include "tests/fixture/scene.h"

namespace loam {

using mobs::Mob;
using mobs::MobState;

class Pasture : public Scene {
 public:
  static constexpr int EDGE = 12;
  /// Saved data for a mob that stays where it is put.
  static constexpr std::string_view STILL = R"(return {order = "stand"})";

  mobs::Mobs& framework() { return module<mobs::Mobs>(); }

  void lay_ground(std::string_view node = "default:cobble") { fill({-EDGE, 0, -EDGE}, {EDGE, 0, EDGE}, node); }

  /// To be registered as "test:" and the name when the world starts.
  void define(std::string name, mobs::MobDefinition definition) {
    on_load([=](mobs::Mobs& mobs) { mobs.register_mob("test:" + name, definition); });
  }
  void on_load(std::function<void(mobs::Mobs&)> load) {
    test_module = [load, earlier = test_module](Core& core) {
      if (earlier) earlier(core);
      load(*core.find_module<mobs::Mobs>());
    };
  }

  /// With its feet at `feet`.
  Mob& add(std::string_view name, Vec3 feet = {0, 0.5, 0}, std::string_view saved = {}) {
    Mob& mob = *spawn(name, feet, saved).entity<Mob>();
    mob.object().set_pos(feet.raised(-mob.collisionbox().min.y));
    return mob;
  }
  /// Throws unless there is exactly one.
  Mob& the(std::string_view name) {
    const std::vector<Object*> found = entities(name);
    if (found.size() != 1) throw std::runtime_error(concat("There are ", found.size(), " of ", name));
    return *found.front()->entity<Mob>();
  }

  void click(Mob& mob, std::string_view item, int times = 1) {
    alice.wield(item);
    while (times-- > 0) alice.click(mob.object());
  }
  double distance_to_alice(const Mob& mob) { return vector::distance(mob.pos(), alice->get_pos()); }
  static const ObjectProperties& looks(const Mob& mob) { return mob.object().get_properties(); }
};

}  // namespace loam
