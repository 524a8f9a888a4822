/*
 * Looks the metadata up in the map by position at each call, so a handle keeps no pointer into
 * stored fields that could go stale.
 */
#include "engine/api/metadata.h"

#include "engine/api/map.h"
#include "support/text.h"

namespace loam {

std::string MetaRef::get_string(std::string_view key) const {
  const NodeMetadata* metadata = map_->find_metadata(pos_);
  const std::string* value = metadata ? lookup(metadata->fields, key) : nullptr;
  return value ? *value : "";
}

void MetaRef::set_string(std::string_view key, std::string_view value) const {
  // Writing the value already there, or removing an absent key, ends here: edit_metadata would
  // make a missing record and have the engine save it.
  NodeMetadata* metadata = get_string(key) != value ? map_->edit_metadata(pos_) : nullptr;
  if (!metadata) return;
  if (value.empty())
    erase_key(metadata->fields, key);
  else
    metadata->fields.insert_or_assign(std::string(key), std::string(value));
}

int MetaRef::get_int(std::string_view key) const { return parse_int(get_string(key)).value_or(0); }

void MetaRef::set_int(std::string_view key, int value) const { set_string(key, concat(value)); }

InvRef MetaRef::get_inventory() const { return map_->get_inventory(pos_); }

NodeMetadata MetaRef::to_table() const {
  const NodeMetadata* metadata = map_->find_metadata(pos_);
  return metadata ? *metadata : NodeMetadata();
}

void MetaRef::from_table(NodeMetadata metadata) const {
  // Storing an empty table where there is no metadata must not create a record.
  if (metadata.empty() && !map_->find_metadata(pos_)) return;
  if (NodeMetadata* stored = map_->edit_metadata(pos_)) *stored = std::move(metadata);
}

}  // namespace loam
