/*
 * Builds texture texts and item strings; the stacks come by value, so setting their metadata
 * leaves the caller's own untouched.
 */
#include "builtin/game/item_looks.h"

#include "support/text.h"

namespace loam {

std::string inventorycube(std::string_view img1, std::optional<std::string_view> img2,
                          std::optional<std::string_view> img3) {
  // A '^' would be read as layering over the whole cube, so "a^b" goes in as "a&b".
  return replace_all(concat("[inventorycube{", img1, '{', img2.value_or(img1), '{', img3.value_or(img1)), "^", "&");
}

std::string itemstring_with_palette(ItemStack item, int palette_index) {
  item.set_meta("palette_index", concat(palette_index));
  return item.to_string();
}

std::string itemstring_with_color(ItemStack item, std::string_view colorstring) {
  item.set_meta("color", colorstring);
  return item.to_string();
}

}  // namespace loam
