// The weather: which kinds there are, and which one holds now.
#pragma once

#include "support/string_map.h"

namespace loam {

struct Weather {
  StringSet registered_kinds = {"rain", "snow"};
  /// "none", or a registered kind.
  std::string current = "none";
};

}  // namespace loam
