// Elements that several forms have in common.
#pragma once

#include <string_view>

#include "support/text.h"
#include "support/vector.h"

namespace loam::base {

/// At the top right of a form that is nine slots wide.
inline constexpr std::string_view EXIT_BUTTON = "image_button_exit[8.4,-0.1;0.75,0.75;close.png;exit;;true;true;]";

/// The background and slot colours of a form whose slots are painted into its background image.
inline constexpr std::string_view PAINTED_FORM_COLORS =
    "bgcolor[#080808BB;true]"
    "listcolors[#9990;#FFF7;#FFF0;#160816;#D4D2FF]";

/// The player's "main" list at the foot of a form of the size 9 by 8.75: three rows, and the hotbar under them.
inline constexpr std::string_view PLAYER_INVENTORY_ROWS =
    "list[current_player;main;0,4.5;9,3;9]"
    "list[current_player;main;0,7.74;9,1;]";

/// How a list element names the inventory of the node at `pos`.
inline std::string node_location(NodePos pos) { return concat("nodemeta:", pos.x, ',', pos.y, ',', pos.z); }

}  // namespace loam::base
