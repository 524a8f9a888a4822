// The pieces of the built-in game layer, which Core loads in a fixed order. Not for modules.
#pragma once

#include "builtin/core.h"

namespace loam {

/// Passes from the falling nodes to the item actions, which load earlier, and to nobody else.
struct BuiltinShared {
  std::function<bool(NodePos, Node)> check_attached_node;
};

void load_placing(Core& core, std::shared_ptr<const BuiltinShared> builtin_shared);
void load_dropping(Core& core);
void load_digging(Core& core);
void load_eating(Core& core);
void load_item_entity(Core& core);
void load_throwing(Core& core);
void load_item_collection(Core& core);
void load_privileges(Core& core);
void load_auth(Core& core);
void load_help(Core& core);
void load_chat(Core& core, const std::optional<ChatCommand>& profiler);
void load_static_spawn(Core& core);
void load_falling(Core& core, BuiltinShared& builtin_shared);
void load_statbars(Core& core);

/// Starts measuring, and gives the chat command that reports.
ChatCommand load_profiler(Core& core);

std::unique_ptr<Events> make_events(Core& core);

/// The setting `movement_gravity`.
inline double movement_gravity(const Settings& settings) {
  return settings.get_number("movement_gravity").value_or(9.81);
}

}  // namespace loam
