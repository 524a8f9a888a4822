// "auth.txt".
#include "fuzz/harness.h"
#include "builtin/environment.h"
#include "builtin/game/auth_file.h"

namespace loam {

void fuzz(std::string_view bytes) {
  std::string text;
  try {
    text = format_auth_file(parse_auth_file(bytes).accounts);
  } catch (const LoadError&) {
    return;
  }
  require(format_auth_file(parse_auth_file(text).accounts) == text, "the accounts read back");
}

}  // namespace loam
