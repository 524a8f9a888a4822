// The part of the Object interface that players and entities implement alike.
#pragma once

#include "engine/headless/objects/body.h"
#include "engine/headless/objects/object_table.h"

namespace loam::headless {

/// `Interface` is Object or Player.
template <class Interface>
class Embodied : public Interface {
 public:
  // The back pointer lets the grid and the table work on plain bodies and still hand out objects.
  explicit Embodied(const Subsystems& world) : world_(world) { body_.object = this; }

  Body& body() { return body_; }

  // ObjectTable::add fills in slot and generation. Once ObjectTable::remove has raised the slot's
  // generation, this handle finds nothing.
  ObjectRef ref() const final { return {world_.objects, body_.slot, body_.generation}; }
  bool is_removed() const final { return body_.is_removed(); }

  Vec3 get_pos() const final { return body_.pos; }
  Vec3 get_velocity() const final { return body_.velocity; }
  Vec3 get_acceleration() const final { return body_.acceleration; }
  double get_yaw() const final { return body_.yaw; }
  void set_yaw(double yaw) final {
    // NaN and the infinities are dropped, and the old yaw stays.
    if (std::isfinite(yaw)) body_.yaw = yaw;
  }

  const ObjectProperties& get_properties() const final { return body_.properties; }
  ObjectProperties& edit_properties() final {
    // The caller may change the collision box or the step height through the reference, which
    // nothing here can observe. Waking first discards the steps that physics had promised to be
    // uneventful.
    body_.wake();
    return body_.properties;
  }
  const Animation& get_animation() const final { return body_.animation; }
  void set_animation(const Animation& animation) final { body_.animation = animation; }
  const std::string& get_texture_mod() const final { return body_.texture_mod; }
  void set_texture_mod(std::string_view modifier) final { body_.texture_mod = modifier; }

  int get_hp() const final { return body_.hp; }
  const Groups& get_armor_groups() const final { return body_.armor_groups; }
  void set_armor_groups(Groups groups) final { body_.armor_groups = std::move(groups); }

  // Both vectors are ignored: the child is put exactly where its parent is.
  void set_attach(Object& parent, Vec3, Vec3) final { world_.objects.attach(body_, world_.objects.body_of(parent)); }
  void set_detach() final { ObjectTable::detach(body_); }
  Object* get_attach() const final { return body_.parent ? body_.parent->object : nullptr; }

 protected:
  /// Whether set_pos may put it there. An attached object has its parent's position.
  bool can_move_to(Vec3 pos) const { return pos.is_finite() && !body_.parent && !is_removed(); }

  Body body_;
  // Held by reference, so the subsystems must outlive the object.
  const Subsystems& world_;
};

}  // namespace loam::headless
