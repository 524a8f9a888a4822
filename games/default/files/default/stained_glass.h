// The fifteen colours of glass.
#pragma once

#include <string_view>

namespace loam::base {

// The views point at string literals, which last as long as the program; a row made from a
// temporary string would dangle.
struct StainedGlass {
  std::string_view suffix, description;
  /// The group by which the recipe asks for its dye, and the dye that is meant.
  std::string_view dye_group, dye;
};

// Neither dye nor group can be worked out from the suffix: "_green" takes dark green dye, while
// plain green dye belongs to "_lime", and "_light_blue" takes cyan. The groups must stay distinct
// too, or two colours would ask for the same dye.
inline constexpr StainedGlass STAINED_GLASSES[] = {
    {"_red", "Glass Red", "basecolor_red", "dye:red"},
    {"_green", "Glass Green", "unicolor_dark_green", "dye:dark_green"},
    {"_blue", "Glass Blue", "basecolor_blue", "dye:blue"},
    {"_light_blue", "Glass Light Blue", "basecolor_cyan", "dye:cyan"},
    {"_black", "Glass Black", "basecolor_black", "dye:black"},
    {"_white", "Glass White", "basecolor_white", "dye:white"},
    {"_yellow", "Glass Yellow", "basecolor_yellow", "dye:yellow"},
    {"_brown", "Glass Brown", "unicolor_dark_orange", "dye:brown"},
    {"_orange", "Glass Orange", "excolor_orange", "dye:orange"},
    {"_pink", "Glass Pink", "unicolor_light_red", "dye:pink"},
    {"_gray", "Glass Gray", "unicolor_darkgrey", "dye:dark_grey"},
    {"_lime", "Glass Lime", "basecolor_green", "dye:green"},
    {"_silver", "Glass Silver", "basecolor_grey", "dye:grey"},
    {"_magenta", "Glass Magenta", "basecolor_magenta", "dye:magenta"},
    {"_purple", "Glass Purple", "excolor_violet", "dye:violet"},
};

}  // namespace loam::base
