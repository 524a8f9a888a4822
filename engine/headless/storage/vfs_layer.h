// A layer of SQLite's file calls over another, for a layer that replaces a few of them and passes the rest on.
#pragma once

#include <sqlite3.h>

namespace loam::headless {

/// A copy of `below` named `name`, whose files hold `own_size` bytes of the layer's own in front of those of `below`.
/// The caller sets the calls it replaces, then registers it.
inline sqlite3_vfs layer_over(const sqlite3_vfs& below, const char* name, int own_size) {
  sqlite3_vfs layer = below;
  layer.szOsFile = own_size + below.szOsFile;
  layer.zName = name;
  layer.pNext = nullptr;
  return layer;
}

}  // namespace loam::headless
