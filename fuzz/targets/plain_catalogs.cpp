// Catalogs of key = value lines, and arguments put into their texts.
#include "builtin/tralex/plain_catalog.h"
#include "fuzz/harness.h"

namespace loam {

void fuzz(std::string_view bytes) {
  for (const auto& [key, text] : parse_plain_catalog(bytes)) insert_arguments(text, {key, "@1"});
  if (!contains(bytes, "@")) require(insert_arguments(bytes, {"a"}) == bytes, "a text without references stays");
}

}  // namespace loam
