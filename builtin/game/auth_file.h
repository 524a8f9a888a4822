// The text of "auth.txt": a line for each account, name:password hash:privileges:last login.
#pragma once

#include "engine/api/events.h"

namespace loam {

using AuthTable = StringMap<AuthEntry>;

struct AuthFile {
  AuthTable accounts;
  /// Lines that were passed over, since no save could write them back.
  int nameless_lines = 0;
};

/// Throws LoadError at a malformed line.
AuthFile parse_auth_file(std::string_view text);
std::string format_auth_file(const AuthTable& accounts);

/// Whether a text can stand in a field of the file.
bool fits_auth_field(std::string_view text);

}  // namespace loam
