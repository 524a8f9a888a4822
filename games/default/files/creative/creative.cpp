/*
 * Frees creative players from the cost of building, and keeps each player's inventory form in step
 * with the right to the creative pages. That right comes from the world's mode, read once at
 * construction, or from a privilege looked up at every check. A grant or revocation leads to a
 * delayed refresh of the form, while placing and digging ask is_enabled_for each time.
 */
#include "creative/creative.h"

namespace loam::creative {
namespace {

// A node of level 0 leaves 256 levels to spare, so digging takes 42 / 256, about 0.16 seconds.
// Only "dig_immediate" with rating 3 takes no time at all.
void strengthen_hand(ItemDefinition& hand) {
  // The engine divides a time by the level that the tool has to spare, which makes this a brief one.
  constexpr double DIG_TIME = 42;
  constexpr int MAX_LEVEL = 256;

  ToolCapabilities tool{.full_punch_interval = 0.5, .max_drop_level = 3, .damage_groups = {{"fleshy", 10}}};
  for (const char* group : {"crumbly", "cracky", "snappy", "choppy", "oddly_breakable_by_hand"})
    tool.groupcaps[group] = {.times = {{1, DIG_TIME}, {2, DIG_TIME}, {3, DIG_TIME}}, .uses = 0, .maxlevel = MAX_LEVEL};
  tool.groupcaps["dig_immediate"] = {.times = {{2, DIG_TIME}, {3, 0}}, .uses = 0, .maxlevel = MAX_LEVEL};
  hand.range = 10;
  hand.tool_capabilities = std::move(tool);
}

// A creative player keeps one of each thing dug: if a dig yields the same stack twice, the second
// is found in the inventory and skipped.
void collect_once(const InvRef& inventory, const std::vector<NodeDrop>& drops) {
  for (const NodeDrop& drop : drops)
    if (!inventory.contains_item("main", drop.stack, InvRef::Match::exact)) inventory.add_item("main", drop.stack);
}

}  // namespace

Creative::Creative(Core& core, folidex::Folidex& folidex, const crafting::Crafting& crafting)
    : core_(core), folidex_(folidex), crafting_(crafting), creative_mode_(core.settings.is_on("creative_mode")) {
  register_privilege();
  register_pages();
  // The hand is one item for all players, so it is changed only when the whole world is creative.
  // Holders of the privilege in other worlds keep the ordinary hand.
  if (creative_mode_) core.override_item("", strengthen_hand);
  make_building_free();
}

bool Creative::is_enabled_for(std::string_view name) const {
  return creative_mode_ || core_.accounts.check_player_privs(name, "creative");
}

void Creative::register_privilege() {
  // The hooks run before the change is stored.
  const auto refresh_soon = [this](std::string_view name, std::string_view) {
    // The refresh reads the privilege and so has to wait until it is stored. The name is copied
    // because the view may not last that long.
    core_.after(0, [this, name = std::string(name)] { refresh_form(name); });
    return false;
  };
  core_.register_privilege("creative", {
                                           .description = "Allow player to use creative inventory",
                                           .give_to_singleplayer = false,
                                           .give_to_admin = false,
                                           .on_grant = refresh_soon,
                                           .on_revoke = refresh_soon,
                                       });
}

// The player may have left before the delayed call. Someone on a creative page is sent to the home
// page, as that page may no longer be open to them.
void Creative::refresh_form(std::string_view name) {
  Player* player = core_.players.get_player_by_name(name);
  if (!player) return;
  if (folidex_.get_page(*player).starts_with("creative:"))
    folidex_.set_page(*player, folidex_.get_homepage_name(*player));
  else
    folidex_.set_player_inventory_formspec(*player);
  // A survival player has no page, unless a module has added one.
  if (player->get_inventory_formspec().empty()) crafting_.set_survival_form(*player);
}

void Creative::make_building_free() {
  const auto is_creative = [this](const Object* actor) {
    return actor && actor->is_player() && is_enabled_for(actor->get_player_name());
  };
  core_.register_on_placenode(
      [=](NodePos, Node, Object* placer, Node, ItemStack&, const PointedThing&) { return is_creative(placer); });
  // `earlier` is copied before the assignment, so it holds the previous handler and not this one.
  // Drops without a digger, or with one who is not creative, go there.
  core_.handle_node_drops = [=, earlier = core_.handle_node_drops](NodePos pos, const std::vector<NodeDrop>& drops,
                                                                   Object* digger) {
    if (!is_creative(digger)) return earlier(pos, drops, digger);
    collect_once(digger->get_inventory(), drops);
  };
}

}  // namespace loam::creative
