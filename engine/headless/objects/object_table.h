// Owns the players' and the entities' objects, and steps the entities.
#pragma once

#include <memory>
#include <vector>

#include "engine/headless/objects/object_grid.h"
#include "engine/headless/objects/physics.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

struct StoredObject;

class ObjectTable final : public Objects {
 public:
  explicit ObjectTable(const Subsystems& world);

  Object* add_entity(Vec3 pos, std::string_view name, std::string_view staticdata = {}) override;
  ObjectList get_objects_inside_radius(Vec3 pos, double radius) const override;
  std::vector<Entity*> get_active_entities() const override;
  Object* find(std::uint32_t index, std::uint32_t generation) const override;

  /// `body` is the object's own.
  void add(std::unique_ptr<Object> object, Body& body);
  void restore(const EntityDefinition& definition, const StoredObject& stored, double seconds_away);
  /// Handles go stale at once; the object itself stays readable until free_removed.
  void remove(Body& body);
  /// Only while no hook runs.
  void free_removed();

  /// Takes along whatever is attached.
  void move(Body& body, Vec3 pos);
  /// Does nothing when that would close a circle.
  void attach(Body& child, Body& parent);
  static void detach(Body& child);

  /// Moves each entity in an active block and runs its on_step, in the order in which they appeared.
  void step(double dtime);

  static Body& body_of(const Object& object);
  /// In the order in which they appeared, with those that have been removed but not yet freed.
  const std::vector<Body*>& bodies() const { return bodies_; }
  Object* numbered(std::uint64_t number) const;
  int count_in(BlockPos block) const { return grid_.count_in(block); }
  std::uint64_t grid_revision() const { return grid_.revision(); }
  void refuse_spawns(bool refuse) { refuses_spawns_ = refuse; }

 private:
  struct Slot {
    std::unique_ptr<Object> object;
    std::uint32_t generation = 0;
  };

  Body& add_inactive_entity(const EntityDefinition& definition, Vec3 pos);
  void activate(Body& body, std::string_view staticdata, double seconds_away);
  void advance(Body& body, double dtime);

  const Subsystems& world_;
  ObjectGrid grid_;
  Physics physics_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<std::uint32_t> removed_slots_;
  std::vector<Body*> bodies_;
  std::uint64_t last_number_ = 0;
  bool refuses_spawns_ = false;
};

}  // namespace loam::headless
