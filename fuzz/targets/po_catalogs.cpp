// The bytes as a plural expression, and as a ".po" catalog.
#include "builtin/tralex/gettext.h"
#include "fuzz/harness.h"
#include "fuzz/trial_world.h"

namespace loam {

namespace {

// The indexes are dropped: evaluating at both ends of the 64-bit range and around zero is itself
// the test, for example of arithmetic that overflows.
void count_with(const PluralExpression& plural_index) {
  for (const std::int64_t n :
       {INT64_MIN, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, std::int64_t{22}, INT64_MAX})
    plural_index(n);
}

}  // namespace

void fuzz(std::string_view bytes) {
  // Caught on its own, so that bytes refused as an expression are still tried as a catalog below.
  try {
    count_with(PluralExpression(bytes));
  } catch (const LoadError&) {
  }

  TrialWorld& world = shared_world();
  world.write("xx.po", bytes);
  const Core& core = world.console().core;
  try {
    for (const gettext::Catalog& catalog : gettext::load_catalogs(core, core.server.get_worldpath(), {"xx"}))
      count_with(catalog.plural_index);
  } catch (const LoadError&) {
  }
  // Running any line makes play() check that the shared server has not ended.
  world.play("echo");
}

}  // namespace loam
