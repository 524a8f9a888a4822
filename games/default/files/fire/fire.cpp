/*
 * Registers the flames and the flint and steel, and carries out what a strike does. The
 * constructor makes all the registrations, and their callbacks are bound to this object, so it
 * must outlive them. A strike goes through `light`, which either hands over to the node's own
 * `FireHooks` or sets a basic flame. That flame then checks on a timer whether it still has fuel
 * nearby.
 */
#include "fire/fire.h"

#include "builtin/game/wear.h"
#include "creative/creative.h"

namespace loam::fire {
namespace {

constexpr int STRIKE_WEAR = 1000;

ItemDefinition flame(const char* description, const Groups& more_groups) {
  return {
      .description = description,
      .drawtype = DrawType::firelike,
      .tiles = {Tile("fire_basic_flame_animated.png", {.animation = TileAnimation{.length = 1}})},
      .inventory_image = "fire_basic_flame.png",
      .paramtype = ParamType::light,
      .sunlight_propagates = true,
      .light_source = 13,
      .walkable = false,
      .buildable_to = true,
      .damage_per_second = 4,
      .groups = more_groups.with({{"igniter", 2}, {"dig_immediate", 3}}),
      .drop = "",
      // Explosions leave it.
      .on_blast = [](NodePos, double) {},
  };
}

}  // namespace

Fire::Fire(Core& core, const creative::Creative& creative) : core_(core), creative_(creative) {
  register_flames();
  register_flint_and_steel();
  register_actions();
  make_chest_flammable();
}

void Fire::register_flames() {
  ItemDefinition basic = flame("", {{"not_in_creative_inventory", 1}});
  // Only the basic flame gets a timer. The permanent one shares its looks and damage but has
  // neither callback, so lack of fuel does not end it.
  basic.on_construct = [this](NodePos pos) {
    core_.map.start_node_timer(pos, {static_cast<double>(core_.random.between(30, 60))});
  };
  basic.on_timer = hook(&Fire::keep_burning, *this);
  core_.register_node(BASIC_FLAME, std::move(basic));
  core_.register_node("fire:permanent_flame", flame("Permanent Flame", {}));
}

bool Fire::keep_burning(NodePos flame, double) const {
  // True lets the timer run again, so a flame lasts as long as something flammable is within one
  // node of it.
  if (core_.map.find_node_near(flame, 1, flammable_)) return true;
  core_.map.swap_node(flame, "air");
  return false;
}

void Fire::register_flint_and_steel() {
  core_.register_tool("fire:flint_and_steel", {
                                                  .description = "Flint and Steel",
                                                  .inventory_image = "fire_flint_steel.png",
                                                  .sound = {.breaks = "default_tool_breaks"},
                                                  .on_use = hook(&Fire::strike, *this),
                                              });
  core_.register_craft(
      Shaped{.output = "fire:flint_and_steel", .recipe = {Names{"default:flint", "default:steel_ingot"}}});
}

HandResult Fire::strike(ItemStack stack, Object* user, const PointedThing& pointed) const {
  if (!user) return {};
  const Vec3 sound_pos = pointed.is_node() ? pointed.above : user->get_pos();
  // The sound comes before any test, so a strike that fails is heard too.
  core_.effects.sound_play("fire_flint_and_steel", {.pos = sound_pos, .gain = 0.5, .max_hear_distance = 8});
  // A strike at something other than a node skips `light` and still wears the tool. An empty
  // result leaves the stack as it was, which is also how creative players avoid wear.
  if (pointed.is_node() && !light(pointed, user)) return {};
  if (creative_.is_enabled_for(user->get_player_name())) return {};
  wear_tool(core_.effects, stack, STRIKE_WEAR, sound_pos);
  return stack;
}

bool Fire::light(const PointedThing& pointed, Object* user) const {
  const Node node = core_.map.get_node(pointed.under);
  if (!node.def->registered) return false;
  // Protection is checked before the hooks, so a node's own `on_ignite` cannot be set off in a
  // protected area.
  if (core_.is_protected(pointed.under, player_name(user))) {
    core_.players.chat_send_player(player_name(user), "This area is protected");
    return false;
  }
  // A node with `on_ignite` decides for itself, and no flame is placed. If the node is not
  // flammable or the space in front is taken, nothing is lit, yet the attempt counts and wears the
  // tool.
  if (const auto* hooks = node.def->extras.find<FireHooks>(); hooks && hooks->on_ignite)
    hooks->on_ignite(pointed.under, user);
  else if (node.group("flammable") >= 1 && core_.map.get_node(pointed.above).is_air())
    core_.map.set_node(pointed.above, BASIC_FLAME);
  return true;
}

}  // namespace loam::fire
