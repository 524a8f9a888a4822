// Texture texts and item strings that give an item its looks.
#pragma once

#include <optional>

#include "engine/api/item_stack.h"

namespace loam {

/// The texture of a small cube. The second and third image default to the first.
std::string inventorycube(std::string_view img1, std::optional<std::string_view> img2 = {},
                          std::optional<std::string_view> img3 = {});

std::string itemstring_with_palette(ItemStack item, int palette_index);
std::string itemstring_with_color(ItemStack item, std::string_view colorstring);

}  // namespace loam
