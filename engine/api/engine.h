// The seam between the rules and an engine. An engine implements these interfaces, a Host and a Registrar, and calls
// the rules through Events.
#pragma once

#include "engine/api/content.h"
#include "engine/api/effects.h"
#include "engine/api/events.h"
#include "engine/api/host.h"
#include "engine/api/inventory.h"
#include "engine/api/map.h"
#include "engine/api/object.h"
#include "engine/api/player.h"
#include "engine/api/server.h"

namespace loam {

struct Engine {
  Content& content;
  Map& map;
  Objects& objects;
  Players& players;
  Inventories& inventories;
  Effects& effects;
  Server& server;
};

}  // namespace loam
