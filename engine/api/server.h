// The running world as a whole: its folders, its clock, and what an operator can do to it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/files.h"
#include "support/text.h"
#include "support/vector.h"

namespace loam {

enum class RemovePlayerResult { removed = 0, no_such_player = 1, connected = 2 };
enum class ClearObjectsMode { quick, full };
enum class EmergeAction { from_memory, from_disk, generated, errored };

using EmergeCallback = std::function<void(NodePos block, EmergeAction action, std::int64_t calls_remaining)>;

struct RollbackAction {
  NodePos pos;
  /// "player:" and the name, for a player.
  std::string actor;
  std::string oldnode, newnode;
  /// Unix time.
  std::int64_t time = 0;
};

struct RevertResult {
  bool success = false;
  Names log;
};

/// The rules' own files in the world's folder, handed to the engine while it saves the world.
class WorldFiles {
 public:
  virtual ~WorldFiles() = default;

  /// Replaces a file of the world's folder as part of the save under way. Whenever the program stops, also in the
  /// middle of that save, the file is as of the same save as the map, the objects and the players. A file that exists
  /// but cannot be read is left as it is. `access` says who may read the file where it is made anew, and every copy
  /// of it that the save makes on the way.
  virtual void write(std::string_view name, std::string_view text, FileAccess access) = 0;
  /// Says that a file which this save should replace cannot be handed to it now, and why. The rest is saved all the
  /// same, and the save counts as failed, with the reason. Nothing of the file goes with this save, not even a text
  /// handed to an earlier save that failed and waits for the next: what keeps the file out now is newer.
  virtual void leave_out(std::string_view name, std::string_view reason) = 0;
};

class Server {
 public:
  virtual ~Server() = default;

  /// True when the engine raises Events::on_save at every save of the world, the one at shutdown included. The rules
  /// then write what must agree with the map there and only there.
  virtual bool raises_on_save() const { return false; }

  virtual bool is_singleplayer() const = 0;
  virtual const std::string& get_worldpath() const = 0;
  /// The folder that holds the modules' folders.
  virtual const std::string& get_gamepath() const = 0;

  /// The fraction of the day; 0.5 is noon.
  virtual double get_timeofday() const = 0;
  virtual void set_timeofday(double timeofday) = 0;
  virtual int get_day_count() const = 0;

  /// Holds no ":". "" for an empty password.
  virtual std::string get_password_hash(std::string_view name, std::string_view password) const = 0;
  /// One account has changed; with "", all of them.
  virtual void notify_authentication_modified(std::string_view name) = 0;
  /// Removes what is stored of a player, but not the account.
  virtual RemovePlayerResult remove_player(std::string_view name) = 0;

  /// A delay of 0 stops the server once the running event ends; a negative one cancels an earlier request.
  virtual void request_shutdown(std::string_view message, bool reconnect, double delay) = 0;
  virtual std::string get_server_status(std::string_view name) const = 0;

  /// Both disconnect the player once the running event ends.
  virtual bool kick_player(std::string_view name, std::string_view reason) = 0;
  virtual bool ban_player(std::string_view name) = 0;
  virtual bool unban_player_or_ip(std::string_view name_or_address) = 0;
  virtual std::string get_ban_list() const = 0;
  virtual std::string get_ban_description(std::string_view name_or_address) const = 0;

  virtual void clear_objects(ClearObjectsMode mode) = 0;

  // Areas are given by any two opposite corners.
  /// Loads or generates the blocks over the coming steps, and reports each.
  virtual void emerge_area(NodePos corner1, NodePos corner2, EmergeCallback callback) = 0;
  virtual bool delete_area(NodePos corner1, NodePos corner2) = 0;
  virtual bool fix_light(NodePos corner1, NodePos corner2) = 0;

  /// The newest first. Nothing while rollback recording is off.
  virtual std::optional<std::vector<RollbackAction>> rollback_get_node_actions(NodePos pos, int range, int seconds,
                                                                               int limit) = 0;
  virtual RevertResult rollback_revert_actions_by(std::string_view actor, int seconds) = 0;
};

}  // namespace loam
