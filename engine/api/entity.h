// Entities: the objects that are not players. The engine owns the body; a class of the rules gives it its conduct.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/api/extras.h"
#include "engine/api/object_ref.h"
#include "engine/api/tool.h"
#include "support/text.h"
#include "support/vector.h"

namespace loam {

enum class Visual { sprite, upright_sprite, cube, mesh, wielditem };

struct ObjectProperties {
  int hp_max = 10;
  /// Whether it collides with walkable nodes.
  bool physical = false;
  bool collide_with_objects = true;
  Box collisionbox = {-0.5, -0.5, -0.5, 0.5, 0.5, 0.5};
  std::optional<Box> selectionbox;
  double stepheight = 0;

  Visual visual = Visual::sprite;
  std::string mesh;
  Names textures;
  Vec2 visual_size = {1, 1};
  bool is_visible = true;
  bool makes_footstep_sound = false;
  /// Radians a second.
  double automatic_rotate = 0;
  /// When given, the looks turn to face the movement, offset by so many degrees.
  std::optional<double> automatic_face_movement_dir;
  int glow = 0;
  /// The item string that a `wielditem` visual shows.
  std::string wield_item;
  std::string nametag;
  std::string nametag_color;
  std::string infotext;
};

struct Punch {
  Object* hitter = nullptr;
  double time_from_last_punch = 1;
  const ToolCapabilities* tool_capabilities = nullptr;
  /// A unit vector from the hitter to the target.
  std::optional<Vec3> direction;
};

struct EntityDefinition;

class Entity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  /// The body, which is there in every hook (but not yet in the constructor), also after it has been removed.
  Object& object() const { return *object_; }
  const EntityDefinition& definition() const { return *definition_; }
  const std::string& name() const;

  /// `staticdata` is what was saved, or given to add_entity; `dtime_s` the seconds spent unloaded.
  virtual void on_activate(std::string_view /*staticdata*/, double /*dtime_s*/) {}
  /// Runs after the body has moved.
  virtual void on_step(double /*dtime*/) {}
  /// After these two the engine does not write the wielded stack back; the hook does that.
  virtual void on_punch(const Punch&) {}
  virtual void on_rightclick(Player& /*clicker*/) {}

  /// The text to save at a checkpoint. Changes nothing.
  virtual std::string snapshot() const { return {}; }
  /// The text to save when the entity is unloaded or the server stops. It may change the game; an entity that
  /// removes itself here is not saved.
  virtual std::string get_staticdata() { return snapshot(); }

  /// From now on `step` runs in place of on_step, as for an entity that has been thrown.
  void replace_step(std::function<void(double)> step) {
    replaced_step_ = std::make_unique<std::function<void(double)>>(std::move(step));
  }

  /// For the engine, every step.
  void step(double dtime) { replaced_step_ ? (*replaced_step_)(dtime) : on_step(dtime); }
  /// For the engine, before on_activate.
  void bind(Object& object, const EntityDefinition& definition) {
    object_ = &object;
    definition_ = &definition;
  }

 private:
  Object* object_ = nullptr;
  const EntityDefinition* definition_ = nullptr;
  std::unique_ptr<std::function<void(double)>> replaced_step_;
};

struct EntityDefinition {
  // Set by registration.
  std::string name;
  std::string_view mod_origin;

  ObjectProperties initial_properties;
  /// Missing: an entity without conduct.
  std::function<std::unique_ptr<Entity>()> create;
  Extras extras;
};

inline const std::string& Entity::name() const { return definition_->name; }

/// The usual `create`: .create = entity_of<Boat>(core). What is handed on must outlive the entities.
template <class T, class... Owners>
auto entity_of(Owners&... owners) {
  return [&owners...]() -> std::unique_ptr<Entity> { return std::make_unique<T>(owners...); };
}

}  // namespace loam
