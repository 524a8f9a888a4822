// The armor constants, and the file "armor.conf" that changes them.
#pragma once

#include "support/text.h"

namespace loam::gorvane {

struct ArmorConfig {
  /// Seconds from a join to the first computation of the player's armor, and between its repeats.
  double ARMOR_INIT_DELAY = 1;
  double ARMOR_INIT_TIMES = 1;
  /// Accepted, and without effect.
  double ARMOR_BONES_DELAY = 1;
  /// Seconds between two wear checks.
  double ARMOR_UPDATE_TIME = 1;
  /// What death does to worn pieces. Destroying wins over dropping.
  bool ARMOR_DROP = false;
  bool ARMOR_DESTROY = false;
  double ARMOR_LEVEL_MULTIPLIER = 1;
  double ARMOR_HEAL_MULTIPLIER = 1;
};

/// Applies the lines NAME = value to `config`. Blank lines, and those that begin with "#" or "--", are skipped.
/// Gives a warning for each other line that it cannot use as it stands, "line N: NAME: ...", which says what the
/// constant is then. A number below 0 or too large takes the nearest bound.
Names parse_armor_conf(std::string_view text, ArmorConfig& config);

}  // namespace loam::gorvane
