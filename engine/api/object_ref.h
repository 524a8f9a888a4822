// A handle to a player or an entity.
//
// The engine frees an object only between events. So an Object& or Object* is good for as long as the hook or callback
// that got it runs, even when the object is removed meanwhile. Whatever lasts longer, a field or a deferred call, holds
// an ObjectRef or a player's name.
#pragma once

#include <cstdint>

namespace loam {

class Object;
class Objects;
class Player;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Objects& objects, std::uint32_t index, std::uint32_t generation)
      : objects_(&objects), index_(index), generation_(generation) {}

  /// Null once the object has been removed or unloaded, or the player has left.
  Object* get() const;
  Player* player() const;
  /// Null also when the object is no entity of class T. Defined in object.h.
  template <class T>
  T* entity() const;

  bool operator==(const ObjectRef&) const = default;

 private:
  Objects* objects_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace loam
