// The fifteen dyes, made from flowers and coal and by mixing.
#pragma once

#include "builtin/core.h"

namespace loam::dye {

struct Dye {
  std::string_view name, description;
};

/// The item of each is "dye:" and its name.
inline constexpr Dye dyes[] = {
    {"white", "White"},   {"grey", "Grey"},       {"dark_grey", "Dark grey"}, {"black", "Black"},
    {"violet", "Violet"}, {"blue", "Blue"},       {"cyan", "Cyan"},           {"dark_green", "Dark green"},
    {"green", "Green"},   {"yellow", "Yellow"},   {"brown", "Brown"},         {"orange", "Orange"},
    {"red", "Red"},       {"magenta", "Magenta"}, {"pink", "Pink"},
};

void load(Core& core);

}  // namespace loam::dye
