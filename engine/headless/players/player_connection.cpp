/*
 * Turns what a player asks for into events on the server, and answers with a refusal when it
 * cannot be done. Most actions go through act, which opens the event and names the player to
 * rollback; those that need a Hand go through interact, which adds the check for the right to
 * interact. Looking, holding keys and choosing a slot only set the player's input, which later
 * actions read, and open no event.
 */
#include "engine/headless/players/player_connection.h"

#include <algorithm>

#include "engine/headless/event_scope.h"
#include "engine/headless/items/crafting.h"
#include "engine/headless/items/item_move.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/players/admission.h"
#include "engine/headless/players/connected_player.h"
#include "engine/headless/players/hand.h"
#include "engine/headless/players/player_roster.h"
#include "support/position_text.h"

namespace loam::headless {
namespace {

/// While it lives, rollback lays the node changes to a player.
class RollbackActor {
 public:
  RollbackActor(VoxelMap& map, std::string_view name) : map_(map) { map_.set_actor(concat("player:", name)); }
  // With a copy, the first of the two to go would take the player's name off the changes while the
  // other still lives.
  RollbackActor(const RollbackActor&) = delete;
  RollbackActor& operator=(const RollbackActor&) = delete;
  ~RollbackActor() { map_.set_actor(""); }

 private:
  VoxelMap& map_;
};

}  // namespace

// Runs the action as one event and hands its refusal out of it. A removed player is turned away
// before any event begins. The actor lives inside the event's body, so work that the event leaves
// for its end is no longer laid to the player.
template <class Action>
Refusal PlayerConnection::act(const Action& action) {
  if (player_.is_removed()) return concat(player_.name(), " is not connected");
  Refusal refusal;
  world_.scope.run([&] {
    const RollbackActor actor(world_.map, player_.name());
    refusal = action();
  });
  return refusal;
}

template <class Action>
Refusal PlayerConnection::interact(const Action& action) {
  return act([&] {
    // The check runs inside the event, and the Hand is made only once it has passed, fresh for
    // each action.
    const Refusal refusal = require_interact(world_, player_);
    return refusal ? refusal : action(Hand(world_, player_));
  });
}

Player& PlayerConnection::player() { return player_; }

const std::map<HudId, HudElement>& PlayerConnection::hud() const { return player_.hud().elements(); }

const std::optional<ShownForm>& PlayerConnection::open_form() const { return player_.open_form(); }

void PlayerConnection::leave() {
  // The player is only queued to leave, so the connection may be used from within a running event.
  // A second call after the removal does nothing.
  if (!player_.is_removed()) world_.players.disconnect_later(player_.name(), std::nullopt);
}

Refusal PlayerConnection::say(std::string_view message) {
  return act([&] { return player_.client().say(message); });
}

Refusal PlayerConnection::submit(std::string_view formname, const Fields& fields) {
  // A form name that reads as a position belongs to the node there. It is turned back into a node
  // position and named by node_form_name, as Hand::click does when it opens the form, so that both
  // sides agree on the name.
  const auto pos = string_to_pos(formname);
  // The client takes the form off the screen first, whatever the server does with the fields.
  if (fields.contains("quit")) player_.close_form(pos ? node_form_name(to_node(*pos)) : formname);
  // A node's form acts on the world, so it needs the right to interact. Other forms do not.
  if (pos) return interact([&](Hand hand) { return hand.submit_node_form(to_node(*pos), fields); });
  return act([&] {
    // The client's scripts are asked first, and the server's hooks hear only of forms that are not
    // the client's own.
    if (!player_.client().submit(formname, fields)) world_.events->on_player_receive_fields(player_, formname, fields);
    return Refusal();
  });
}

Refusal PlayerConnection::respawn() {
  return act([&]() -> Refusal {
    if (player_.get_hp() > 0) return concat(player_.name(), " is not dead");
    // This respawns the player directly, or leaves it to the script whose form is open.
    player_.client().close_death_form();
    return {};
  });
}

Refusal PlayerConnection::move(Vec3 pos) {
  return act([&]() -> Refusal {
    // An infinite or NaN coordinate would name no place on the map, so it is turned down before
    // anything else is looked at.
    if (!pos.is_finite()) return "that is no position";
    if (player_.get_attach()) return concat(player_.name(), " is attached to an object");
    if (Refusal refusal = require_alive(player_)) return refusal;
    // The blocks load as the event ends, so that what happens in them is not laid to the player.
    world_.objects.move(player_.body(), pos);
    return {};
  });
}

void PlayerConnection::face(double yaw, double pitch) {
  player_.set_yaw(yaw);
  // std::clamp lets a NaN through, so the test comes first, and a pitch that is not finite leaves
  // the old one in place. A pitch of 2 becomes PI / 2, straight along the vertical.
  if (std::isfinite(pitch)) player_.input().pitch = std::clamp(pitch, -PI / 2, PI / 2);
}

void PlayerConnection::hold(Controls keys) { player_.input().keys = keys; }

Refusal PlayerConnection::wield(int index) {
  // The slots count from 0: in a list of 32, the last valid index is 31.
  if (index < 0 || index >= player_.get_inventory().get_size(MAIN_LIST)) return "there is no such slot";
  player_.input().wield_index = index;
  return {};
}

Refusal PlayerConnection::dig(NodePos pos) {
  return interact([&](Hand hand) { return hand.dig(pos); });
}

Refusal PlayerConnection::punch(const PointedThing& target) {
  return interact([&](Hand hand) { return hand.punch(target); });
}

Refusal PlayerConnection::click(const PointedThing& target) {
  return interact([&](Hand hand) { return hand.click(target); });
}

Refusal PlayerConnection::use(const PointedThing& target) {
  return interact([&](Hand hand) { return hand.use(target); });
}

Refusal PlayerConnection::drop(std::optional<int> count) {
  // Without a count, the player asks for as many as a stack can ever hold.
  return interact([&](Hand hand) { return hand.drop(count.value_or(ItemStack::MAX_COUNT)); });
}

Refusal PlayerConnection::put(const Slot& from, const Slot& to, std::optional<int> count) {
  return act([&]() -> Refusal {
    // The count is judged only when one is given, as none means the whole stack.
    if (count && *count <= 0) return "the count must be at least 1";
    const SlotAccess source(world_, player_, from), destination(world_, player_, to);
    // Both slots are checked before anything moves, so a refusal here leaves both inventories as
    // they were.
    if (Refusal refusal = source.check()) return refusal;
    if (Refusal refusal = destination.check()) return refusal;
    // This comes before the test of the source, so moving from one crafting result to another is
    // refused too.
    if (destination.is_craft_preview()) return "nothing can be put into the crafting result";
    // The result does not lie in a slot until it is crafted, so taking it crafts it. The count
    // plays no part in this.
    if (source.is_craft_preview()) return Crafting(world_, player_).craft_into(destination);
    return move_items(source, destination, count.value_or(ItemStack::MAX_COUNT));
  });
}

Refusal PlayerConnection::craft(const std::vector<Names>& pattern) {
  return act([&] {
    // Crafting asks for a living player, but not for the right to interact.
    if (Refusal refusal = require_alive(player_)) return refusal;
    Crafting crafting(world_, player_);
    return pattern.empty() ? crafting.craft_into_main() : crafting.craft_pattern(pattern);
  });
}

}  // namespace loam::headless
