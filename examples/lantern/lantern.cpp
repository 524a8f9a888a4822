/*
 * Registers a dark and a lit lantern node that turn into each other in place: a right-click lights
 * one and starts its timer, and the timer's end darkens it. The count of lightings per player
 * lives in memory alone, so it starts from zero with each new Lantern.
 */
#include "examples/lantern/lantern.h"

#include "default/sounds.h"

namespace loam::lantern {
namespace {

constexpr double BURN_SECONDS = 60;

}  // namespace

Lantern::Lantern(Core& core) : core_(core) {
  ItemDefinition dark{
      .description = "Lantern",
      .tiles = {"lantern.png"},
      .paramtype = ParamType::light,
      .groups = {{"dig_immediate", 3}},
      .drop = "lantern:dark",
      .sounds = base::node_sound_glass_defaults(),
      .on_rightclick = hook(&Lantern::light, *this),
  };
  // The copy keeps the drop, so a lit lantern also yields a dark one, and the right-click hook, so
  // clicking a lit one runs light() and counts again.
  ItemDefinition lit = dark;
  lit.light_source = 12;
  lit.groups.set("not_in_creative_inventory", 1);
  lit.on_timer = hook(&Lantern::burn_down, *this);
  core.register_node("lantern:dark", std::move(dark));
  core.register_node("lantern:lit", std::move(lit));

  core.register_craft(Shapeless{.output = "lantern:dark", .recipe = {"default:glass", "default:torch"}});

  const auto count = [this](std::string_view caller, std::string_view) {
    // A caller who has lit none gets a new entry of 0.
    return success("Lanterns lit: ", lightings_[std::string(caller)]);
  };
  core.register_chatcommand("lanterns", {.description = "Count the lanterns you have lit", .func = count});
}

HandResult Lantern::light(NodePos pos, Node, Object* clicker, const ItemStack&, const PointedThing&) {
  if (core_.is_protected(pos, player_name(clicker))) return {};
  core_.map.swap_node(pos, "lantern:lit");
  core_.map.start_node_timer(pos, {.timeout = BURN_SECONDS});
  ++lightings_[player_name(clicker)];
  return {};
}

bool Lantern::burn_down(NodePos pos, double) const {
  core_.map.swap_node(pos, "lantern:dark");
  // False ends the timer; true would run it for another round.
  return false;
}

}  // namespace loam::lantern
