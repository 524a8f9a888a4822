// What identifies a player: the name, the password and the address.
#pragma once

#include <string>
#include <string_view>

namespace loam::headless {

/// 1 to 20 letters, digits, "_" or "-".
bool is_valid_player_name(std::string_view name);

/// Argon2id, salted from the name. Holds no ":", and is "" for an empty password.
std::string password_hash(std::string_view name, std::string_view password);
/// Takes the same time wherever two texts differ.
bool secrets_match(std::string_view first, std::string_view second);

/// There is no network, so each name has a made-up private address of its own, the same in every run.
std::string address_of(std::string_view name);

}  // namespace loam::headless
