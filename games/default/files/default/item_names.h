// The names of the base module's items and textures, from their short forms.
#pragma once

#include "support/text.h"

namespace loam::base {

/// "stone" gives "default:stone".
inline std::string own_item(std::string_view name) { return concat("default:", name); }
/// "stone" gives "default_stone.png".
inline std::string own_texture(std::string_view name) { return concat("default_", name, ".png"); }

}  // namespace loam::base
