// What players do with carts: placing, pushing, riding, loading and picking up.
#include "builtin/game/item_entity.h"
#include "railcart/cart_entity.h"
#include "rails/rails.h"

namespace loam::railcart {
namespace {

constexpr double PUSH_SPEED = 5;
// Carts on neighbouring rails stand 1 apart and so do not block each other; a second cart on the
// same rail is refused.
constexpr double PLACING_CLEARANCE = 0.9;
/// A driver who looks down as steeply as this brakes.
constexpr double STRAIGHT_DOWN = -0.99;

// Zero for a braking driver, which push() turns into a standstill. The height comes from the cart,
// since looking up or down says nothing about the slope.
Vec3 drivers_push(const Player& driver, const Cart& cart) {
  const Vec3 look = driver.get_look_dir();
  if (look.y <= STRAIGHT_DOWN) return {};
  const Vec3 steps = rails::get_direction(look, {});
  return {steps.x, cart.dir.y, steps.z};
}

/// A diagonal push counts as one along z. Where the track goes on only its other way, it is to take that way.
Vec3 along_track(Map& map, NodePos rail, Vec3 steps) {
  // Take a rail at x 0 whose one neighbour is at x 1, and steps of (1, 0, 1). Then along_x is
  // true, as 1 * 1 > 0, and along_z false, as 0 * 1 is not, so the push becomes (1, 0, 0). With
  // neighbours both ways it stays diagonal.
  bool along_x = false, along_z = false;
  for (const Vec3 next : rails::get_connections(map, rail)) {
    along_x |= (next.x - rail.x) * steps.x > 0;
    along_z |= (next.z - rail.z) * steps.z > 0;
  }
  return along_x && !along_z ? Vec3{steps.x, steps.y, 0} : steps;
}

// The id picks the cart's own detached inventory, shown as 8 by 4 slots. The two listrings let a
// shift-click move items between cargo and player.
std::string cargo_form(const base::Base& base, int id) {
  return concat("size[8,9]", base.gui_bg, base.gui_bg_img, base.gui_slots, "list[detached:railcart_", id,
                ";main;0,0.3;8,4;]", "list[current_player;main;0,4.85;8,1;]", "list[current_player;main;0,6.08;8,3;8]",
                "listring[detached:railcart_", id, ";main]", "listring[current_player;main]");
}

}  // namespace

void Railcart::register_cart() {
  core_.register_privilege("carts", "Player can pick-up and place carts.");
  register_entity(CART_ENTITY, {.on_punch = hook(&Railcart::on_punch, *this),
                                .on_rightclick = hook(&Railcart::on_rightclick, *this)});
  core_.register_craftitem(CART_ITEM, {
                                          .description = "Railcart",
                                          .inventory_image = "railcart_side.png",
                                          .wield_image = "railcart_side.png",
                                          .on_place = hook(&Railcart::place, *this),
                                      });
  const Names sides = {"default:steel_ingot", "", "default:steel_ingot"};
  core_.register_craft(
      Shaped{.output = CART_ITEM, .recipe = {sides, sides, {"group:wood", "default:steel_ingot", "group:wood"}}});
}

bool Railcart::may_handle_carts(const Object& player) const {
  if (core_.server.is_singleplayer() || core_.accounts.check_player_privs(player.get_player_name(), "carts"))
    return true;
  core_.players.chat_send_player(player.get_player_name(), "Requires carts privilege");
  return false;
}

HandResult Railcart::place(ItemStack stack, Object* placer, const PointedThing& pointed) {
  // The order matters: `placer` is dereferenced only once it has given a player's name, and the
  // privilege is asked last, so a click on no node brings no message.
  if (player_name(placer).empty() || !pointed.is_node() || !may_handle_carts(*placer)) return {};
  const NodePos pos = pointed.under;
  if (!rails::is_railnode(core_.map, pos) || !get_carts_in_radius(pos, PLACING_CLEARANCE).empty()) return {};

  add_cart({.id = get_new_id(),
            .pos = pos,
            .prev = pos,
            .accel = rails::get_acceleration(core_.map, pos),
            .dir = get_rail_direction(pos)});
  save();
  // The stack came by value, so the player's loss of the item takes effect through the returned
  // one.
  if (!core_.settings.is_on("creative_mode")) stack.take_item();
  return stack;
}

void Railcart::on_punch(CartEntity& entity, const Punch& punch) {
  const Player* puncher = as_player(punch.hitter);
  if (!puncher) return;
  // Comes before the test for a record, so an entity without one can still be picked up.
  if (puncher->get_player_control().sneak) return pick_up(entity, *puncher);
  if (!entity.cart() || !punch.direction) return;
  const Player* driver = entity.driver();
  // With a driver aboard it is the driver's look that steers, whoever punches. push() relies on
  // the test for a record made above.
  push(entity, driver ? drivers_push(*driver, *entity.cart()) : *punch.direction);
}

void Railcart::pick_up(CartEntity& entity, const Player& player) {
  const Cart* cart = entity.cart();
  if (!may_handle_carts(player) || (cart && !cart->inv.is_empty("main"))) return;

  const ItemStack item = core_.stack(CART_ITEM);
  const bool needs_none = core_.settings.is_on("creative_mode") && player.get_inventory().contains_item("main", item);
  // The item is handed over before anything is removed, so if that fails the cart stays. A
  // creative player who already carries one gets no second.
  if (!needs_none && !give_or_drop(core_, player, item, entity.object().get_pos())) return;
  if (cart) remove_cart(cart->id);
  entity.object().remove();
}

void Railcart::push(CartEntity& entity, Vec3 direction) const {
  const NodePos rail = to_node(entity.object().get_pos());
  Cart& cart = *entity.cart();
  // The old target belongs to the old course. Without it, and with `prev` at the rail where the
  // entity is now, the cart starts afresh from there.
  cart.target.reset();
  cart.prev = rail;
  // Normalizing and rounding leave whole steps: (0.9, 0.1, 0.3) becomes (1, 0, 0), and so a speed
  // of 5 along x.
  cart.vel = along_track(core_.map, rail, vector::round(vector::normalize(direction))) * PUSH_SPEED;
  cart.accel = rails::get_acceleration(core_.map, rail);
  // Makes the update due on the entity's next step, instead of after the rest of the old wait.
  entity.timer = 0;
  entity.object().set_velocity(cart.vel);
}

void Railcart::on_rightclick(CartEntity& entity, Player& clicker) const {
  if (clicker.get_player_control().sneak) {
    if (const Cart* cart = entity.cart())
      core_.players.show_formspec(clicker.name(), "inventory", cargo_form(base_, cart->id));
  } else if (entity.driver() == &clicker) {
    entity.rider = {};
    clicker.set_detach();
  } else if (!entity.driver()) {
    // driver() wants both the rider and the attachment, so boarding sets both and leaving clears
    // both. When someone else has the seat, the click does nothing.
    entity.rider = clicker.ref();
    clicker.set_attach(entity.object(), {0, 5, 0});
  }
}

}  // namespace loam::railcart
