/*
 * Holds each object in a slot, lists the bodies in order of appearance and keeps them in the grid.
 * An entity is built, added to the table and only then activated, so its hook can already find it
 * there. Removal takes effect at once for handles, grid and attachments, but memory is released in
 * free_removed, which lets hooks remove any object, even their own, during a step. The step
 * refreshes the grid, then moves each entity and runs its hook.
 */
#include "engine/headless/objects/object_table.h"

#include <algorithm>

#include "engine/api/player.h"
#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/objects/entity_object.h"
#include "engine/headless/objects/stored_object.h"

namespace loam::headless {
namespace {

constexpr size_t CACHE_LINE = 64;

// Thousands of entities do not fit in the cache, so the step asks for what they will read a little before their turn.
// Unless these are inlined first, g++ takes them for functions without effect and drops the calls.

[[gnu::always_inline]] inline void prefetch(const void* start, size_t lines) {
  for (size_t line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(start) + line * CACHE_LINE);
}

/// In three stages, since each finds its addresses in what the one before has fetched.
[[gnu::always_inline]] inline void prefetch_after(const std::vector<Body*>& bodies, size_t index) {
  constexpr size_t LEAD = 4;
  // At index 0 this asks for body 12 itself, for what body 8 points to, and for the ground under
  // body 4. The last twelve bodies of the list trigger no fetches.
  if (index + 3 * LEAD >= bodies.size()) return;
  prefetch(bodies[index + 3 * LEAD], 4);

  const Body& later = *bodies[index + 2 * LEAD];
  if (later.entity) prefetch(later.entity.get(), 3);
  if (later.steady_steps <= 0 && !later.is_removed()) {
    prefetch(later.sector, 1);
    prefetch(&later.properties, 3);
  }

  const Body& soon = *bodies[index + LEAD];
  if (soon.steady_steps > 0 || soon.is_removed() || !soon.sector->cells) return;
  const NodePos ground = to_node(soon.pos.raised(soon.properties.collisionbox.min.y - 0.5));
  for (const int z : {-1, 0, 1})
    for (const int y : {0, 1, 2}) prefetch(soon.sector->cells + index_in_block(ground + NodePos{0, y, z}), 1);
}

}  // namespace

ObjectTable::ObjectTable(const Subsystems& world)
    : world_(world), grid_(world.map), physics_(world.map, world.content) {}

Object* ObjectTable::add_entity(Vec3 pos, std::string_view name, std::string_view staticdata) {
  const EntityDefinition* definition = world_.content.find_entity(name);
  if (refuses_spawns_ || !definition || !is_valid_pos(pos) || !world_.map.is_loaded(block_of(to_node(pos))))
    return nullptr;
  Body& body = add_inactive_entity(*definition, pos);
  activate(body, staticdata, 0);
  // The hook may have removed its own entity. The body can still be read, since only free_removed
  // destroys it.
  return body.is_removed() ? nullptr : body.object;
}

void ObjectTable::restore(const EntityDefinition& definition, const StoredObject& stored, double seconds_away) {
  Body& body = add_inactive_entity(definition, stored.pos);
  // Set before activation, so that the hook sees the stored state and has the last word on it.
  body.hp = stored.hp;
  body.velocity = stored.velocity;
  body.yaw = stored.yaw;
  activate(body, stored.staticdata, seconds_away);
}

Body& ObjectTable::add_inactive_entity(const EntityDefinition& definition, Vec3 pos) {
  auto object = std::make_unique<EntityObject>(world_, definition, pos);
  // The body is part of the heap object, so this reference outlasts the handover of the pointer.
  Body& body = object->body();
  add(std::move(object), body);
  return body;
}

void ObjectTable::activate(Body& body, std::string_view staticdata, double seconds_away) {
  Entity& entity = *body.entity;
  try {
    world_.blame.run_as(entity.definition().mod_origin, [&] { entity.on_activate(staticdata, seconds_away); });
  } catch (...) {
    // Half awake, it must not be saved.
    remove(body);
    throw;
  }
}

void ObjectTable::add(std::unique_ptr<Object> object, Body& body) {
  if (free_slots_.empty()) {
    free_slots_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  body.slot = free_slots_.back();
  free_slots_.pop_back();
  slots_[body.slot].object = std::move(object);
  // A reused slot keeps its raised generation, so handles to its former object do not match the
  // new one.
  body.generation = slots_[body.slot].generation;
  // Numbers only rise and bodies are appended, so bodies_ stays sorted by number. The binary
  // search in numbered relies on it.
  body.number = ++last_number_;
  bodies_.push_back(&body);
  grid_.insert(body);
}

void ObjectTable::remove(Body& body) {
  // A second removal must not get further, or the slot would be queued twice and later given to
  // two objects.
  if (body.is_removed()) return;
  detach(body);
  while (!body.children.empty()) detach(*body.children.back());
  grid_.erase(body);
  ++slots_[body.slot].generation;
  removed_slots_.push_back(body.slot);
}

void ObjectTable::free_removed() {
  if (removed_slots_.empty()) return;
  // Has to come before the objects are destroyed, because the bodies it looks at are inside them.
  std::erase_if(bodies_, [](const Body* body) { return body->is_removed(); });
  for (const std::uint32_t slot : removed_slots_) {
    slots_[slot].object.reset();
    free_slots_.push_back(slot);
  }
  removed_slots_.clear();
}

void ObjectTable::move(Body& body, Vec3 pos) {
  grid_.move(body, pos);
  body.wake();
  // Children are moved recursively, which ends because attach admits no circles. At an invalid
  // position a player still follows, while an entity stays behind, though attached.
  for (Body* child : body.children)
    if (!child->entity || is_valid_pos(pos)) move(*child, pos);
}

void ObjectTable::attach(Body& child, Body& parent) {
  if (child.is_removed() || parent.is_removed()) return;
  // Starts at the parent itself, so attaching an object to itself is refused too. If B hangs on A,
  // attaching A to B walks from B to A and stops.
  for (const Body* ancestor = &parent; ancestor; ancestor = ancestor->parent)
    if (ancestor == &child) return;
  // Leaves the former parent first, so that a child is in no more than one list of children.
  detach(child);
  child.parent = &parent;
  parent.children.push_back(&child);
  if (!child.entity || is_valid_pos(parent.pos)) move(child, parent.pos);
}

void ObjectTable::detach(Body& child) {
  if (Body* parent = std::exchange(child.parent, nullptr)) std::erase(parent->children, &child);
}

void ObjectTable::step(double dtime) {
  grid_.refresh();
  Blame& blame = world_.blame;
  // By index, because a hook may add entities. Those take their first step next time.
  for (size_t index = 0, count = bodies_.size(); index < count; ++index) {
    prefetch_after(bodies_, index);
    Body& body = *bodies_[index];
    if (!body.entity || body.is_removed() || !body.sector->active) continue;
    // An attached body has been or will be taken along by its parent's move.
    if (!body.parent) advance(body, dtime);
    Entity& entity = *body.entity;
    if (!body.is_removed()) blame.run_as(entity.definition().mod_origin, [&] { entity.step(dtime); });
  }
}

inline void ObjectTable::advance(Body& body, double dtime) {
  const bool is_steady = body.steady_steps > 0 && body.steady_at == body.sector->revision;
  // The steps are not counted down here, so a body at rest skips physics until it is woken or the
  // revision changes.
  if (is_steady && body.velocity == Vec3()) return;
  // A steady body just glides: at velocity 2 and a dtime of 0.1 it moves by 0.2, and 5 remaining
  // steps become 4.
  const Physics::Motion motion = is_steady ? Physics::Motion{body.pos + body.velocity * dtime, body.steady_steps - 1}
                                           : physics_.advance(body, dtime);
  if (!is_valid_pos(motion.pos)) return remove(body);
  // Must come before the two lines below: it wakes the body, which clears steady_steps, and may
  // put it into another sector with another revision.
  move(body, motion.pos);
  body.steady_steps = motion.steady_steps;
  body.steady_at = body.sector->revision;
}

ObjectList ObjectTable::get_objects_inside_radius(Vec3 pos, double radius) const {
  return grid_.inside_radius(pos, radius);
}

std::vector<Entity*> ObjectTable::get_active_entities() const {
  std::vector<Entity*> entities;
  for (const Body* body : bodies_)
    if (body->entity && !body->is_removed()) entities.push_back(body->entity.get());
  return entities;
}

Object* ObjectTable::find(std::uint32_t index, std::uint32_t generation) const {
  // A removed object is not found even before it is freed, as its generation has moved on. A freed
  // slot that matches yields null because it is empty.
  return index < slots_.size() && slots_[index].generation == generation ? slots_[index].object.get() : nullptr;
}

Body& ObjectTable::body_of(const Object& object) {
  auto& owned = const_cast<Object&>(object);
  // The casts are unchecked: a player must be an Embodied<Player>, and whatever is no player must
  // be an EntityObject.
  if (Player* player = owned.as_player()) return static_cast<Embodied<Player>*>(player)->body();
  return static_cast<EntityObject&>(owned).body();
}

Object* ObjectTable::numbered(std::uint64_t number) const {
  const auto found = std::ranges::lower_bound(bodies_, number, {}, &Body::number);
  return found != bodies_.end() && (*found)->number == number && !(*found)->is_removed() ? (*found)->object : nullptr;
}

}  // namespace loam::headless
