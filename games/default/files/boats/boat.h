// A boat on the water. It saves nothing: loaded again, it lies at rest without a driver.
#pragma once

#include "boats/boats.h"

namespace loam::boats {

class Boat final : public Entity {
 public:
  explicit Boat(Boats& boats) : boats_(boats), core_(boats.core) {}

  void on_activate(std::string_view, double) override;
  void on_rightclick(Player& clicker) override;
  void on_punch(const Punch& punch) override;
  void on_step(double dtime) override;

 private:
  /// Null also once the driver has left the game, or has been taken out of the boat by something else.
  Player* driver();
  void seat(Player& player);
  void unseat(Player& player);

  void steer(Controls keys, double dtime);
  /// False when that brings it to a halt.
  bool apply_friction();
  void float_or_fall();
  void crash();
  bool is_water(Vec3 pos) const { return boats_.water.contains(core_.map.get_node(to_node(pos))); }

  Boats& boats_;
  Core& core_;
  ObjectRef driver_;
  /// Along its yaw; negative is backwards.
  double speed_ = 0;
  double previous_speed_ = 0;
  /// Seconds without a driver.
  double idle_time_ = 0;
};

}  // namespace loam::boats
