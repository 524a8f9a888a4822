/*
 * Moves entities between the ObjectTable and the rows of the storage. Activating a block takes its
 * known entities out of the row and restores them; unloading asks the entities for their
 * staticdata, adds them to the rows and then removes them from the table. Both read through
 * read_dormant, which hides the snapshots, and write through write, which keeps dormant_counts_ in
 * step with the row. A row must therefore not be changed past these two.
 */
#include "engine/headless/objects/object_archive.h"

#include <algorithm>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/objects/object_table.h"
#include "engine/headless/storage/storage.h"
#include "engine/headless/world_clock.h"
#include "support/position_text.h"

namespace loam::headless {
namespace {
constexpr auto TABLE = Storage::BlockTable::objects;
}

void ObjectArchive::activate(BlockPos block) {
  StoredObjects waking, unknown;
  for (StoredObject& object : read_dormant(block))
    (world_.content.find_entity(object.name) ? waking : unknown).push_back(std::move(object));
  if (waking.empty()) return;
  // The waking entities leave the row before the first hook runs, so none is stored and active at
  // once.
  write(block, std::move(unknown));

  auto next = waking.begin();
  try {
    for (; next != waking.end(); ++next) {
      const double seconds_away = std::max(0.0, world_.clock.game_time() - next->stored_at);
      world_.objects.restore(*world_.content.find_entity(next->name), *next, seconds_away);
    }
  } catch (...) {
    // The range begins with the entity that failed, since ObjectTable::activate has removed its
    // object. If the second of three fails, the second and third go back into the row and the
    // first stays active.
    add_dormant(block, {next, waking.end()});
    throw;
  }
}

template <class Predicate>
std::vector<Body*> ObjectArchive::entities_where(Predicate wanted) const {
  // A list of its own, because hooks that run while a caller walks it may add to the table's
  // bodies.
  std::vector<Body*> found;
  for (Body* body : world_.objects.bodies())
    if (body->entity && !body->is_removed() && wanted(*body)) found.push_back(body);
  return found;
}

void ObjectArchive::unload_strays() {
  // The sector's flag dates from the last refresh or from the sector's creation. The map is asked
  // too, since the block may have become active in the meantime.
  unload(entities_where(
      [&](const Body& body) { return !body.sector->active && !world_.map.is_active(body.sector->block); }));
}

void ObjectArchive::unload_all() {
  unload(entities_where([](const Body&) { return true; }));
}

void ObjectArchive::unload(const std::vector<Body*>& bodies) {
  // All hooks run first: one of them may remove or move an entity that has had its turn, or fail.
  Names staticdata;
  for (const Body* body : bodies) {
    Entity& entity = *body->entity;
    const auto ask = [&] { return entity.get_staticdata(); };
    // Removed entities get an entry as well, so that the indices match those of `bodies` below.
    staticdata.push_back(body->is_removed() ? "" : world_.blame.run_as(entity.definition().mod_origin, ask));
  }

  ByBlock blocks;
  for (size_t index = 0; index < bodies.size(); ++index)
    if (!bodies[index]->is_removed()) add_to(blocks, *bodies[index], std::move(staticdata[index]));
  // Reading comes before any writing, so that a damaged row leaves every entity active and none stored.
  for (auto& [block, objects] : blocks) {
    const StoredObjects dormant = read_dormant(block);
    objects.insert(objects.begin(), dormant.begin(), dormant.end());
  }
  for (auto& [block, objects] : blocks) write(block, std::move(objects));
  for (Body* body : bodies) world_.objects.remove(*body);
}

void ObjectArchive::save_snapshots() {
  ByBlock blocks;
  // Blocks whose rows end in old snapshots take part even if no entity is there any more;
  // otherwise those snapshots would survive and wake in the next run.
  for (const auto& [block, count] : dormant_counts_) blocks.try_emplace(block);
  for (const Body* body : entities_where([](const Body&) { return true; })) {
    const Entity& entity = *body->entity;
    add_to(blocks, *body, world_.blame.run_as(entity.definition().mod_origin, [&] { return entity.snapshot(); }));
  }
  for (auto& [block, snapshots] : blocks) write(block, read_dormant(block), std::move(snapshots));
}

void ObjectArchive::drop(BlockArea area) {
  for (const BlockPos block : world_.storage.list(TABLE, area.min, area.max)) write(block, {});
}

void ObjectArchive::add_to(ByBlock& blocks, const Body& body, std::string staticdata) const {
  blocks[body.sector->block].push_back({
      .name = body.entity->name(),
      .pos = body.pos,
      .velocity = body.velocity,
      .yaw = body.yaw,
      .hp = body.hp,
      .stored_at = world_.clock.game_time(),
      .staticdata = std::move(staticdata),
  });
}

StoredObjects ObjectArchive::read_dormant(BlockPos block) {
  const size_t* count = lookup(dormant_counts_, block);
  // A count of 0 means that the row holds nothing but snapshots, so it need not be loaded.
  if (count && *count == 0) return {};
  const auto bytes = world_.storage.load(TABLE, block);
  if (!bytes) return {};
  auto objects = decode_objects(*bytes);
  if (!objects)
    throw StorageError(concat("The objects of the block at ", pos_to_string(block.min_node()), " are damaged"));
  // Cuts off the snapshots: of five objects with a count of 3, the first three remain. Without a
  // count the whole row is dormant, which is how a new run takes over the snapshots of the last.
  if (count) objects->resize(*count);
  return std::move(*objects);
}

void ObjectArchive::write(BlockPos block, StoredObjects dormant, StoredObjects snapshots) {
  // Taken before the move below empties the vector. Three dormant entities and two snapshots make
  // a row of five with a count of 3.
  const size_t dormant_count = dormant.size();
  StoredObjects row = std::move(dormant);
  std::ranges::move(snapshots, std::back_inserter(row));
  if (row.empty())
    world_.storage.erase(TABLE, block);
  else
    world_.storage.store(TABLE, block, encode_objects(row));

  // True when there are no snapshots, an empty row included. A stale count would make read_dormant
  // cut off real entities.
  if (row.size() == dormant_count)
    dormant_counts_.erase(block);
  else
    dormant_counts_[block] = dormant_count;
}

void ObjectArchive::add_dormant(BlockPos block, const StoredObjects& objects) {
  StoredObjects dormant = read_dormant(block);
  dormant.insert(dormant.end(), objects.begin(), objects.end());
  write(block, std::move(dormant));
}

}  // namespace loam::headless
