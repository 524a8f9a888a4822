// "armor.conf".
#include <cmath>

#include "fuzz/harness.h"
#include "gorvane/armor_config.h"

namespace loam {

// The parser's result is not looked at, so the constants must be finite after any input, including
// those the text leaves at their defaults.
void fuzz(std::string_view bytes) {
  gorvane::ArmorConfig config;
  gorvane::parse_armor_conf(bytes, config);
  for (const double number : {config.ARMOR_INIT_DELAY, config.ARMOR_INIT_TIMES, config.ARMOR_UPDATE_TIME,
                              config.ARMOR_LEVEL_MULTIPLIER, config.ARMOR_HEAL_MULTIPLIER})
    require(std::isfinite(number), "the constants are finite");
}

}  // namespace loam
