// Objects: the players and the active entities. See object_ref.h for how long a reference to one is good.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/api/entity.h"
#include "engine/api/inventory.h"
#include "support/small_vector.h"

namespace loam {

struct FrameRange {
  /// The first frame and the last.
  double x = 0, y = 0;
  bool operator==(const FrameRange&) const = default;
};

struct Animation {
  FrameRange frames;
  /// Frames a second.
  double speed = 15;
  double blend = 0;
  bool loop = true;
};

struct Controls {
  bool up = false, down = false, left = false, right = false;
  bool jump = false, sneak = false, dig = false, place = false;

  bool is_walking() const { return up || down || left || right; }
};

enum class HpChangeReason { set_hp, punch, drown, node_damage, respawn };

/// A removed object still answers reads as it last was, and takes no further part in the game. A position, velocity,
/// acceleration or yaw that is not finite is never stored: the call does nothing.
class Object {
 public:
  virtual ~Object() = default;

  virtual ObjectRef ref() const = 0;
  /// Does nothing to a player.
  virtual void remove() = 0;
  virtual bool is_removed() const = 0;

  virtual Player* as_player() { return nullptr; }
  virtual Entity* get_entity() const { return nullptr; }
  bool is_player() const { return get_entity() == nullptr; }
  /// Null unless the object is an entity of class T.
  template <class T>
  T* entity() const {
    Entity* any = get_entity();
    if constexpr (std::is_final_v<T>)
      return any && typeid(*any) == typeid(T) ? static_cast<T*>(any) : nullptr;
    else
      return dynamic_cast<T*>(any);
  }

  virtual Vec3 get_pos() const = 0;
  virtual void set_pos(Vec3 pos) = 0;
  /// A component that a collision blocks becomes exactly 0.
  virtual Vec3 get_velocity() const = 0;
  virtual void set_velocity(Vec3 velocity) = 0;
  virtual Vec3 get_acceleration() const = 0;
  virtual void set_acceleration(Vec3 acceleration) = 0;
  /// Radians; yaw y faces (-sin y, 0, cos y).
  virtual double get_yaw() const = 0;
  virtual void set_yaw(double yaw) = 0;

  virtual const ObjectProperties& get_properties() const = 0;
  /// For changes made at once; the reference is not for keeping.
  virtual ObjectProperties& edit_properties() = 0;
  virtual const Animation& get_animation() const = 0;
  virtual void set_animation(const Animation& animation) = 0;
  virtual const std::string& get_texture_mod() const = 0;
  virtual void set_texture_mod(std::string_view modifier) = 0;

  virtual int get_hp() const = 0;
  /// An entity is removed at 0. A player's change runs the health-change chain and the player events.
  virtual void set_hp(int hp, HpChangeReason reason = HpChangeReason::set_hp) = 0;
  virtual const Groups& get_armor_groups() const = 0;
  virtual void set_armor_groups(Groups groups) = 0;
  /// Runs on_punch, then damages by the tool and the armor groups unless the object is `immortal`.
  virtual void punch(const Punch& punch) = 0;

  /// An attached object has its parent's position. The offset is in tenths of a node and only visual.
  virtual void set_attach(Object& parent, Vec3 offset, Vec3 rotation = {}) = 0;
  virtual void set_detach() = 0;
  virtual Object* get_attach() const = 0;

  // What an acting object is asked. An entity has no name, no inventory and no keys, and looks along its yaw.
  virtual const std::string& get_player_name() const;
  virtual InvRef get_inventory() const { return {}; }
  virtual ItemStack get_wielded_item() const { return {}; }
  virtual void set_wielded_item(ItemStack) {}
  virtual Controls get_player_control() const { return {}; }
  virtual Vec3 get_look_dir() const;
};

/// "" when nobody acts, or no player.
const std::string& player_name(const Object* actor);
/// Null when nobody acts, or no player.
inline Player* as_player(Object* actor) { return actor ? actor->as_player() : nullptr; }

template <class T>
T* ObjectRef::entity() const {
  const Object* object = get();
  return object ? object->entity<T>() : nullptr;
}

using ObjectList = SmallVector<Object*, 32>;

class Objects {
 public:
  virtual ~Objects() = default;

  /// Null when the name is not registered, the position is outside the map or its block is not loaded, or the entity
  /// removed itself as it was activated.
  virtual Object* add_entity(Vec3 pos, std::string_view name, std::string_view staticdata = {}) = 0;

  /// Players and entities at that distance or less, in an order that is the same in every run. The list is a copy, so
  /// an object that a callback removes stays in it: ask is_removed().
  virtual ObjectList get_objects_inside_radius(Vec3 pos, double radius) const = 0;
  virtual std::vector<Entity*> get_active_entities() const = 0;

  /// What ObjectRef::get asks.
  virtual Object* find(std::uint32_t index, std::uint32_t generation) const = 0;
};

}  // namespace loam
