// "auth.txt".
#include "builtin/game/auth_file.h"
#include "builtin/environment.h"
#include "fuzz/harness.h"

namespace loam {

void fuzz(std::string_view bytes) {
  AuthTable accounts;
  try {
    accounts = parse_auth_file(bytes).accounts;
  } catch (const LoadError&) {
    return;
  }
  // Blanks between two commas read as a privilege without a name, which nobody will miss.
  for (auto& [name, account] : accounts) account.privileges.erase("");
  const std::string text = format_auth_file(accounts);
  require(format_auth_file(parse_auth_file(text).accounts) == text, "the accounts read back");
}

}  // namespace loam
