// Picking a mob up by hand, net or lasso.
#include <algorithm>

#include "builtin/game/item_entity.h"
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

struct CaptureTool {
  std::string_view name;
  // Points to the field of `CaptureRules` that holds this tool's chance, so that one lookup by
  // item name yields both chance and wear.
  std::optional<int> CaptureRules::*chance;
  /// For each try.
  int wear;
};

constexpr CaptureTool TOOLS[] = {
    {"", &CaptureRules::chance_hand, 0},
    {"mobs:net", &CaptureRules::chance_net, 4000},
    {"mobs:lasso", &CaptureRules::chance_lasso, 650},
};

/// "" when the mob is the player's own.
std::string why_not_theirs(const Mob& mob, const Player& player) {
  if (!mob.tamed) return "Not tamed!";
  return mob.owner == player.name() ? "" : mob.owner + " is owner!";
}

ItemStack egg_holding(const Mob& mob) {
  ItemStack egg = mob.core().stack(mob.name() + "_set");
  egg.set_meta("", mob.snapshot());
  return egg;
}

/// False, and the mob stays, when the stack can be neither given nor dropped.
bool exchange_for(Mob& mob, const ItemStack& stack, const Player& catcher) {
  // Handing over comes before removal, so a failure cannot lose the mob.
  if (!give_or_drop(mob.core(), catcher, stack, catcher.get_pos())) return false;

  mob.mob_sound("default_place_node_hard");
  mob.object().remove();
  return true;
}

}  // namespace

// Checks run from tool and ownership through room in the inventory to the roll. Refusals before
// the wear is added cost the player nothing.
Capture Mobs::capture_mob(Mob& mob, Player& clicker, const CaptureRules& rules) const {
  ItemStack wielded = clicker.get_wielded_item();
  const CaptureTool* tool = std::ranges::find(TOOLS, std::string_view(wielded.name()), &CaptureTool::name);
  if (mob.child || mob.is_gone() || tool == std::end(TOOLS)) return {};

  if (const std::string refusal = rules.force_take ? "" : why_not_theirs(mob, clicker); !refusal.empty()) {
    core.players.chat_send_player(clicker.name(), refusal);
    return {};
  }
  const bool is_replaced = !rules.replacewith.empty();
  const ItemStack plain = core.stack(is_replaced ? rules.replacewith : mob.name());
  if (!clicker.get_inventory().room_for_item("main", plain)) return {.handled = true};

  // Wear is charged before the chance is looked at, so a miss wears the tool too. `wielded` is
  // changed here and then put back into the hand.
  wielded.add_wear(tool->wear);
  clicker.set_wielded_item(std::move(wielded));
  const std::optional<int> chance = rules.*tool->chance;
  // An unset chance leaves the click unhandled, while a chance of 0 handles it without a catch.
  if (!chance || *chance == 0) return {.handled = chance.has_value()};
  // With a chance of 60, rolls 1 to 60 catch and 61 to 100 miss; 100 cannot miss.
  if (core.random.between(1, 100) > *chance) {
    core.players.chat_send_player(clicker.name(), "Missed!");
    mob.mob_sound("mobs_swing");
    return {};
  }

  // A replacement item carries nothing of the mob, while the egg holds its snapshot.
  ItemStack caught = is_replaced ? plain : egg_holding(mob);
  if (!exchange_for(mob, caught, clicker)) return {};
  return {.handled = true, .caught = std::move(caught)};
}

// Skips ownership, room, wear and chance. The mob still stays if the egg can be neither given nor
// dropped.
void Mobs::force_capture(Mob& mob, Player& clicker) const {
  if (!mob.is_gone()) exchange_for(mob, egg_holding(mob), clicker);
}

}  // namespace loam::mobs
