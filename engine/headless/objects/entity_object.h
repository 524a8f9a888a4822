// The object of an active entity.
#pragma once

#include "engine/headless/objects/embodied.h"

namespace loam::headless {

class EntityObject final : public Embodied<Object> {
 public:
  EntityObject(const Subsystems& world, const EntityDefinition& definition, Vec3 pos);

  void remove() override { world_.objects.remove(body_); }
  Entity* get_entity() const override { return body_.entity.get(); }

  /// Does nothing for a position outside the map.
  void set_pos(Vec3 pos) override;
  void set_velocity(Vec3 velocity) override { set_motion(body_.velocity, velocity); }
  void set_acceleration(Vec3 acceleration) override { set_motion(body_.acceleration, acceleration); }

  void set_hp(int hp, HpChangeReason reason) override;
  void punch(const Punch& punch) override;

 private:
  void set_motion(Vec3& motion, Vec3 value);
};

}  // namespace loam::headless
