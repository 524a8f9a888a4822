/*
 * Carries out an operator's commands by handing them to the subsystem concerned: clock, roster,
 * ban list, map or archive. Its own state is the step it began at and what was last asked about a
 * shutdown. It ends nothing itself: request_shutdown only notes a time and a farewell, and
 * shutdown_is_due has to be asked whether that time has come. Kicks and bans go through the
 * roster's disconnect_later. Deleting an area and reverting changes both run inside area.hold.
 */
#include "engine/headless/server_control.h"

#include "engine/headless/area_keeper.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/objects/object_archive.h"
#include "engine/headless/objects/object_table.h"
#include "engine/headless/players/ban_list.h"
#include "engine/headless/players/credentials.h"
#include "engine/headless/players/player_roster.h"
#include "engine/headless/settings_store.h"
#include "engine/headless/world_clock.h"
#include "support/step_time.h"

namespace loam::headless {

ServerControl::ServerControl(const Subsystems& world) : world_(world), first_step_(world.clock.steps()) {}

bool ServerControl::raises_on_save() const { return world_.options.raises_on_save; }

bool ServerControl::is_singleplayer() const { return world_.options.singleplayer; }
const std::string& ServerControl::get_worldpath() const { return world_.options.world_path; }
const std::string& ServerControl::get_gamepath() const { return world_.options.game_path; }

double ServerControl::get_timeofday() const { return world_.clock.timeofday(); }
void ServerControl::set_timeofday(double timeofday) { world_.clock.set_timeofday(timeofday); }
int ServerControl::get_day_count() const { return world_.clock.day_count(); }

std::string ServerControl::get_password_hash(std::string_view name, std::string_view password) const {
  return password_hash(name, password);
}

RemovePlayerResult ServerControl::remove_player(std::string_view name) { return world_.players.forget(name); }

void ServerControl::request_shutdown(std::string_view message, bool reconnect, double delay) {
  // Clearing first lets a negative delay cancel a pending shutdown, since no new time is then set.
  // A delay of 0 is due at once; one of 30, requested at game time 100, is due at 130.
  shutdown_time_.reset();
  if (delay >= 0) shutdown_time_ = world_.clock.game_time() + delay;
  farewell_ = concat(message.empty() ? "Server shutting down." : message, reconnect ? " Please reconnect." : "");
}

bool ServerControl::shutdown_is_due() const {
  // The tolerance counts a time that rounding has left a hair short of the target as reached,
  // instead of waiting for another step.
  return shutdown_time_ && world_.clock.game_time() + TIME_TOLERANCE >= *shutdown_time_;
}

std::string ServerControl::get_server_status(std::string_view) const {
  // Steps that the clock had counted before this object was made are left out: going from step
  // 1000 to 1600 at, say, 20 a second is 30 seconds.
  const double uptime = static_cast<double>(world_.clock.steps() - first_step_) / STEPS_PER_SECOND;
  return concat("# Server: uptime=", uptime, ", clients={", join(world_.players.connected_names(), ", "), "}");
}

bool ServerControl::kick_player(std::string_view name, std::string_view reason) {
  return world_.players.disconnect_later(name, reason.empty() ? "Kicked." : concat("Kicked: ", reason));
}

bool ServerControl::ban_player(std::string_view name) {
  // Tested before the ban is added, so a name that the roster does not find leaves the ban list as
  // it was.
  if (!world_.players.get_player_by_name(name)) return false;
  world_.bans.add(name);
  return world_.players.disconnect_later(name, "Banned.");
}

bool ServerControl::unban_player_or_ip(std::string_view name_or_address) { return world_.bans.remove(name_or_address); }

std::string ServerControl::get_ban_list() const { return world_.bans.describe_all(); }

std::string ServerControl::get_ban_description(std::string_view name_or_address) const {
  return world_.bans.describe(name_or_address);
}

void ServerControl::clear_objects(ClearObjectsMode) {
  for (Entity* entity : world_.objects.get_active_entities()) entity->object().remove();
  world_.archive.drop(MAP_BLOCKS);
}

void ServerControl::emerge_area(NodePos corner1, NodePos corner2, EmergeCallback callback) {
  world_.map.emerge_area(corner1, corner2, std::move(callback));
}

bool ServerControl::delete_area(NodePos corner1, NodePos corner2) {
  // The archive is touched only once the map has deleted the area; after a refusal the stored
  // objects stay.
  if (!world_.area.hold([&] { return world_.map.delete_area(corner1, corner2); })) return false;
  world_.archive.drop(blocks_of(NodeArea::between(corner1, corner2)));
  return true;
}

bool ServerControl::fix_light(NodePos corner1, NodePos corner2) { return world_.map.fix_light(corner1, corner2); }

bool ServerControl::records_rollback() const { return world_.settings.for_steps().enable_rollback_recording; }

std::optional<std::vector<RollbackAction>> ServerControl::rollback_get_node_actions(NodePos pos, int range, int seconds,
                                                                                    int limit) {
  // Nothing says that recording is off, which a caller can tell apart from an empty list of
  // actions.
  if (!records_rollback()) return {};
  return world_.map.rollback_get_node_actions(pos, range, seconds, limit);
}

RevertResult ServerControl::rollback_revert_actions_by(std::string_view actor, int seconds) {
  return world_.area.hold([&] { return world_.map.rollback_revert_actions_by(actor, seconds); });
}

}  // namespace loam::headless
