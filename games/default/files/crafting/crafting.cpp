/*
 * Gives each player who joins outside creative mode a survival inventory form, and empties the
 * crafting grid onto the ground when a form is closed. The form text ends with a marker, "inv",
 * and the closing handler looks for it in the player's current inventory form, so nothing may be
 * appended after it. Closing also builds the form anew, which brings the figure and the armor
 * slots up to date.
 */
#include "crafting/crafting.h"

#include "builtin/game/item_entity.h"
#include "default/form_parts.h"
#include "default/split_inventory.h"

namespace loam::crafting {
namespace {

constexpr int CRAFT_WIDTH = 3, CRAFT_SLOTS = 9, MAIN_SLOTS = 36;
constexpr double THROW_HEIGHT = 1.2, THROW_SPEED = 4, THROW_LIFT = 2;

/// The armor module's preview, with the flat figure in place of the default skin.
std::string player_image(const gorvane::ArmorTextures* textures) {
  // Only the skin's file name is replaced, and what follows it is kept:
  // "character_preview.png^helmet.png" has its overlays from position 17 + 4 = 21, and becomes
  // "crafting_player2d.png^helmet.png".
  constexpr std::string_view FIGURE = "crafting_player2d.png", DEFAULT_SKIN = "character_preview";
  if (!textures) return std::string(FIGURE);
  const std::string& preview = textures->preview;
  const size_t found = preview.find(DEFAULT_SKIN);
  if (found == preview.npos) return preview;
  const size_t overlays = found + DEFAULT_SKIN.size() + std::string_view(".png").size();
  return concat(FIGURE, overlays < preview.size() ? preview.substr(overlays) : "");
}

// A player with an entry in `armor.def` has one list, "armor"; for others the list name is made
// from the slot's element. Slot 2 ends in ";0,2;1,1;2]", the third row and index 2, while slot 0
// leaves the index blank.
std::string armor_slots(const gorvane::Armor& armor, const std::string& player_name) {
  std::string slots;
  for (int slot = 0; slot < gorvane::ARMOR_SLOTS; ++slot) {
    const std::string list = armor.def.contains(player_name) ? "armor" : concat("armor_", armor.elements[slot]);
    slots += concat("list[detached:", gorvane::armor_inventory_name(player_name), ';', list, ";0,", slot, ";1,1;",
                    slot > 0 ? concat(slot) : "", ']');
  }
  return slots;
}

/// A form with a crafting grid ends with a marker.
bool has_crafting_grid(std::string_view form) { return form.ends_with("inv") || form.ends_with("wob"); }

// False means that no item entity came into being; the caller then leaves the stack in the grid.
bool throw_stack(Core& core, const Player& player, const ItemStack& stack) {
  const auto aside = [&] { return 0.2 * core.random.between(1, 3); };
  const Vec3 start = player.get_pos() + Vec3{aside(), THROW_HEIGHT, aside()};
  return spawn_item(core, start, stack, (player.get_look_dir() * THROW_SPEED).raised(THROW_LIFT)) != nullptr;
}

/// A stack that the world refuses stays in its slot.
void throw_out_grid(Core& core, const Player& player) {
  const InvRef inventory = player.get_inventory();
  for (int slot = 0; slot < CRAFT_SLOTS; ++slot)
    if (const ItemStack stack = inventory.get_stack("craft", slot); !stack.empty() && throw_stack(core, player, stack))
      inventory.set_stack("craft", slot, {});
}

}  // namespace

// The hooks keep `this`, so the object must stay at its address for as long as they can run.
Crafting::Crafting(Core& core, base::Base& base, const gorvane::Armor& armor) : core_(core), armor_(armor) {
  register_chest_forms(base);
  core.register_on_player_receive_fields(hook(&Crafting::receive_fields, *this));
  core.register_on_joinplayer([this](Player& player) {
    if (!core_.settings.is_on("creative_mode")) set_survival_form(player);
  });
  base::create_split_inventory(core);
}

// The grid is 3 wide, but the form shows only slots 1 and 2 above 4 and 5, which makes a 2 by 2
// corner of it.
void Crafting::set_survival_form(Player& player) const {
  const InvRef inventory = player.get_inventory();
  inventory.set_size("craft", CRAFT_SLOTS);
  inventory.set_width("craft", CRAFT_WIDTH);
  inventory.set_size("main", MAIN_SLOTS);

  player.set_inventory_formspec(
      concat("size[9,8.75]", base::EXIT_BUTTON, "background[-0.19,-0.25;9.41,9.49;crafting_formspec_inv.png]",
             base::PAINTED_FORM_COLORS, "image[1.5,0;2,4;", player_image(lookup(armor_.textures, player.name())), ']',
             armor_slots(armor_, player.name()), base::PLAYER_INVENTORY_ROWS,
             "list[current_player;craft;4,1;2,1;1]"
             "list[current_player;craft;4,2;2,1;4]"
             "list[current_player;craftpreview;7.05,1.54;1,1;]"
             "list[detached:split;main;7.99,3.15;1,1;]"
             "inv"));
}

bool Crafting::receive_fields(Player& player, std::string_view, const Fields& fields) const {
  if (fields.contains("quit") && has_crafting_grid(player.get_inventory_formspec())) {
    // This comes first because it sets the grid to the nine slots that throw_out_grid then walks
    // through.
    set_survival_form(player);
    throw_out_grid(core_, player);
  }
  return false;
}

}  // namespace loam::crafting
