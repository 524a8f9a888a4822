// Materials, and fish.
#include "builtin/game/eating.h"
#include "default/contents.h"
#include "default/item_names.h"

namespace loam::base {
namespace {

// A row with two strings falls into "materials"; a third string overrides that, as for paper and
// book. The category is used as the name of the item's one group, so a misspelt one would quietly
// make a new group.
constexpr struct {
  const char *name, *description, *category = "materials";
} PLAIN_ITEMS[] = {
    {"stick", "Stick"},
    {"paper", "Paper", "misc"},
    {"book", "Book", "misc"},
    {"coal_lump", "Coal Lump"},
    {"charcoal_lump", "Charcoal Lump"},
    {"diamond", "Diamond"},
    {"clay_lump", "Clay Lump"},
    {"steel_ingot", "Steel Ingot"},
    {"gold_ingot", "Gold Ingot"},
    {"emerald", "Emerald"},
    {"clay_brick", "Clay Brick"},
    {"gunpowder", "Gunpowder"},
    {"bone", "Bone"},
    {"glowstone_dust", "Glowstone Dust"},
    {"sugar", "Sugar"},
    {"quartz_crystal", "Quartz Crystal"},
};

}  // namespace

// Plain items come from the table, so another one needs just a row. The fish are written out
// because they need an `on_use`, for which the rows have no field.
void register_craftitems(Core& core) {
  for (const auto& [name, description, category] : PLAIN_ITEMS)
    core.register_craftitem(
        own_item(name), {.description = description, .inventory_image = own_texture(name), .groups = {{category, 1}}});

  // The image "default_fish.png" belongs to the raw fish, while the item "default:fish" is the
  // cooked one. Eating it passes 4 instead of 2.
  core.register_craftitem("default:fish_raw", {
                                                  .description = "Raw Fish",
                                                  .inventory_image = "default_fish.png",
                                                  .groups = {{"foodstuffs", 1}},
                                                  .on_use = item_eat(core, 2),
                                              });
  core.register_craftitem("default:fish", {
                                              .description = "Cooked Fish",
                                              .inventory_image = "default_fish_cooked.png",
                                              .groups = {{"foodstuffs", 1}},
                                              .on_use = item_eat(core, 4),
                                          });
}

}  // namespace loam::base
