// An entity as it is kept with its block, and the text that a block's entities are stored as.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/vector.h"

namespace loam::headless {

struct StoredObject {
  std::string name;
  Vec3 pos, velocity;
  double yaw = 0;
  int hp = 1;
  /// Game time.
  double stored_at = 0;
  std::string staticdata;

  bool operator==(const StoredObject&) const = default;
};

using StoredObjects = std::vector<StoredObject>;

std::string encode_objects(const StoredObjects& objects);
/// Safe for any bytes. Nothing when they are damaged.
std::optional<StoredObjects> decode_objects(std::string_view bytes);

}  // namespace loam::headless
