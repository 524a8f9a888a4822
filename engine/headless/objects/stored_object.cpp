/*
 * Turns a block's entities into text and back, by way of a list with one record per entity.
 * Encoding and decoding meet only in the record's keys, so both must name the same ones. Decoding
 * checks the fields before an entity is built from them.
 */
#include "engine/headless/objects/stored_object.h"

#include "engine/api/map.h"
#include "support/record.h"

namespace loam::headless {
namespace {

Record to_record(const StoredObject& object) {
  Record record;
  record.set("data", object.staticdata).set("hp", object.hp).set("name", object.name).set("pos", object.pos);
  record.set("stored_at", object.stored_at).set("velocity", object.velocity).set("yaw", object.yaw);
  return record;
}

std::optional<StoredObject> from_record(const Record& record) {
  auto name = record["name"].text(), data = record["data"].text();
  const auto pos = record["pos"].position(), velocity = record["velocity"].position();
  const auto yaw = record["yaw"].number(), stored_at = record["stored_at"].number();
  // A missing hp becomes 0, which the next check refuses along with any other hp that is not
  // positive.
  const int hp = record["hp"].integer().value_or(0);
  if (!name || !data || !pos || !is_valid_pos(*pos) || !velocity || !yaw || !stored_at || hp <= 0) return {};
  return StoredObject{std::move(*name), *pos, *velocity, *yaw, hp, *stored_at, std::move(*data)};
}

}  // namespace

std::string encode_objects(const StoredObjects& objects) {
  Record list = Record::table();
  for (const StoredObject& object : objects) list.push_back(to_record(object));
  return serialize(list);
}

std::optional<StoredObjects> decode_objects(std::string_view bytes) {
  const auto list = deserialize(bytes);
  if (!list || !list->is_table()) return {};
  StoredObjects objects;
  for (const Record& record : list->items()) {
    auto object = from_record(record);
    // One bad entry discards the whole list, so a caller never gets just part of a block's
    // entities.
    if (!object) return {};
    objects.push_back(std::move(*object));
  }
  return objects;
}

}  // namespace loam::headless
