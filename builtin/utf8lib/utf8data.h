// Capital and small letters beyond ASCII: those of the Cyrillic alphabet.
#pragma once

#include "support/string_map.h"

namespace loam {

/// Capital to small, and small to capital; each key and value is one encoded letter.
extern const Fields utf8_uc_lc, utf8_lc_uc;

namespace utf8 {

/// ASCII letters and those of the tables change; all other bytes stay.
std::string lower(std::string_view text);
std::string upper(std::string_view text);

}  // namespace utf8
}  // namespace loam
