/*
 * Takes players into the game and out of it, and passes chat, forms and steps to those who are in
 * it. Joining loads or makes the saved state, gives the player object to the world and records a
 * visit; leaving runs the hooks, stores the state and ends the visit. Leaving is always queued
 * first and carried out by disconnect_next. A visit that is marked as leaving is hidden from most
 * lookups, but still counts as present.
 */
#include "engine/headless/players/player_roster.h"

#include <algorithm>

#include "engine/headless/area_keeper.h"
#include "engine/headless/event_scope.h"
#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/players/admission.h"
#include "engine/headless/players/connected_player.h"
#include "engine/headless/players/hazards.h"
#include "engine/headless/screen.h"
#include "engine/headless/settings_store.h"
#include "engine/headless/storage/storage.h"

namespace loam::headless {
namespace {
constexpr auto TABLE = Storage::NamedTable::players;
}

ConnectedPlayer* PlayerRoster::find_connected(std::string_view name) const {
  for (const Visit& visit : visits_)
    if (!visit.leaving && visit.player->get_player_name() == name) return visit.player;
  return nullptr;
}

ConnectedPlayer* PlayerRoster::find_present(std::string_view name) const {
  for (const Visit& visit : visits_)
    if (visit.player->get_player_name() == name) return visit.player;
  return nullptr;
}

Player* PlayerRoster::get_player_by_name(std::string_view name) const { return find_connected(name); }

// This builds a new list, so a caller can go through it while hooks run.
PlayerList PlayerRoster::get_connected_players() const {
  PlayerList players;
  for (const Visit& visit : visits_)
    if (!visit.leaving) players.push_back(visit.player);
  return players;
}

Names PlayerRoster::connected_names() const {
  Names names;
  for (const Player* player : get_connected_players()) names.push_back(player->name());
  return names;
}

void PlayerRoster::chat_send_player(std::string_view name, std::string_view text) {
  if (find_connected(name)) world_.screen.chat(name, text);
}

void PlayerRoster::chat_send_all(std::string_view text) {
  for (const Player* player : get_connected_players()) world_.screen.chat(player->name(), text);
}

void PlayerRoster::show_formspec(std::string_view name, std::string_view formname, std::string_view formspec) {
  if (ConnectedPlayer* player = find_connected(name)) player->show_form(formname, formspec);
}

Refusal PlayerRoster::join(std::string_view name, std::string_view password) {
  // Each way to be refused comes before the first change to the world, so a failed join leaves
  // nothing to undo.
  if (Refusal refusal = admit(world_, name, password)) return refusal;
  const auto stored = world_.storage.load(TABLE, name);
  // A missing row is what makes a player new, and on_newplayer runs for them alone.
  const bool is_new = !stored;
  auto saved = is_new ? SavedPlayer{.pos = spawn_position(world_), .inventory = PlayerInventory::first_lists()}
                      : decode_player(world_.content, *stored);
  // Only a player who is in the game is stored, so the row stays as it was until it is mended or removed.
  if (const auto* damage = std::get_if<std::string>(&saved))
    return concat("The saved player ", name, " is damaged, and is kept as it is: ", *damage);

  auto object = std::make_unique<ConnectedPlayer>(world_, name, std::get<SavedPlayer>(std::move(saved)));
  // The world's objects own the player from the next line on. The visit keeps a plain pointer, so
  // it must end before the object is removed.
  ConnectedPlayer& player = *object;
  world_.objects.add(std::move(object), player.body());
  visits_.push_back({&player});
  // The client's scripts start before the join hooks, so they are there for whatever those hooks
  // show or say to the player.
  player.client().start(start_client_);
  world_.area.follow_players();

  world_.screen.log(LogLevel::action, concat(name, " joins the game"));
  // Read before the hooks run, so that a death within them is not taken for one from the last
  // visit.
  const bool left_dead = player.get_hp() == 0;
  if (is_new) world_.events->on_newplayer(player);
  world_.events->on_joinplayer(player);
  // The client hears of the old death only if no hook has revived the player meanwhile.
  if (left_dead && player.get_hp() == 0) player.client().on_death();
  return {};
}

bool PlayerRoster::disconnect_later(std::string_view name, std::optional<std::string> reason) {
  // A player who is already leaving is not found here, so a leave hook cannot queue the same
  // departure again.
  if (!find_connected(name)) return false;
  departures_.push_back({std::string(name), std::move(reason)});
  world_.scope.run([] {});  // Outside any event there is nothing to wait for.
  return true;
}

bool PlayerRoster::disconnect_next() {
  if (departures_.empty()) return false;
  // The request is taken off the queue before it is carried out, because leave hooks may queue
  // others.
  const Departure departure = std::move(departures_.front());
  departures_.pop_front();
  // The name is looked up afresh. When the same player was queued twice, the second request finds
  // nobody and does nothing, but still returns true, as one request was used up.
  if (ConnectedPlayer* player = find_connected(departure.name)) {
    if (departure.reason) world_.screen.disconnected(departure.name, *departure.reason);
    leave(*player);
  }
  return true;
}

void PlayerRoster::leave(ConnectedPlayer& player) {
  const auto visit = std::ranges::find(visits_, &player, &Visit::player);
  // The mark is set before the hooks, so that chat, forms and steps pass this player by while they
  // run.
  visit->leaving = true;
  world_.events->on_leaveplayer(player);
  // Stored after the hooks, so that what they change on the player is kept for the next visit.
  store(player);
  visits_.erase(visit);
  world_.objects.remove(player.body());
  world_.screen.log(LogLevel::action, concat(player.name(), " leaves the game"));
}

void PlayerRoster::step(double dtime) {
  // With damage off, breath stands still as well, because suffer_hazards handles both.
  const bool damage_is_on = world_.settings.for_steps().enable_damage;
  for (Visit& visit : visits_) {
    if (visit.leaving) continue;
    // Counted up before use, so the hazards see 1 at the first step. The count starts anew with
    // each visit.
    ++visit.steps;
    if (damage_is_on) suffer_hazards(world_.map, *visit.player, visit.steps);
    visit.player->client().step(dtime);
  }
}

void PlayerRoster::save() const {
  // Leaving players are stored too, as they are still among the visits.
  for (const Visit& visit : visits_) store(*visit.player);
}

RemovePlayerResult PlayerRoster::forget(std::string_view name) {
  // A player in the midst of leaving counts as connected here. Otherwise the row could be erased
  // by a leave hook and then written again when leave stores the player.
  if (find_present(name)) return RemovePlayerResult::connected;
  if (!world_.storage.load(TABLE, name)) return RemovePlayerResult::no_such_player;
  world_.storage.erase(TABLE, name);
  return RemovePlayerResult::removed;
}

void PlayerRoster::store(const ConnectedPlayer& player) const {
  world_.storage.store(TABLE, player.name(), encode_player(player.to_saved()));
}

}  // namespace loam::headless
