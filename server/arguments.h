// What the program is asked to do on its command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/text.h"

namespace loam {

struct Arguments {
  std::string world = "worlds/default";
  /// KEY=VALUE, for this run only.
  Names settings;
  std::optional<std::uint64_t> seed;
  bool multiplayer = false;
  bool verbose = false;
  /// Nothing: standard input.
  std::optional<std::string> script;
};

}  // namespace loam
