// Who may join, and what a player may do.
#pragma once

#include "engine/headless/players/connection.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

/// Checks the name, the ban list, the pre-join callbacks and the password. A newcomer who passes gets an account.
Refusal admit(const Subsystems& world, std::string_view name, std::string_view password);

Refusal require_privilege(const Subsystems& world, const Player& player, std::string_view privilege);
Refusal require_alive(const Player& player);
/// Acting on the world takes a living player with `interact`.
Refusal require_interact(const Subsystems& world, const Player& player);

}  // namespace loam::headless
