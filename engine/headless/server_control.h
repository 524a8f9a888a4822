// What an operator can do to the running world.
#pragma once

#include "engine/api/server.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

class ServerControl final : public Server {
 public:
  /// The clock must have been made.
  explicit ServerControl(const Subsystems& world);

  bool raises_on_save() const override;
  bool is_singleplayer() const override;
  const std::string& get_worldpath() const override;
  const std::string& get_gamepath() const override;

  double get_timeofday() const override;
  void set_timeofday(double timeofday) override;
  int get_day_count() const override;

  std::string get_password_hash(std::string_view name, std::string_view password) const override;
  /// This engine keeps no copy of an account: it asks each time.
  void notify_authentication_modified(std::string_view) override {}
  RemovePlayerResult remove_player(std::string_view name) override;

  void request_shutdown(std::string_view message, bool reconnect, double delay) override;
  std::string get_server_status(std::string_view name) const override;

  bool kick_player(std::string_view name, std::string_view reason) override;
  bool ban_player(std::string_view name) override;
  bool unban_player_or_ip(std::string_view name_or_address) override;
  std::string get_ban_list() const override;
  std::string get_ban_description(std::string_view name_or_address) const override;

  /// Both modes clear the stored objects too, which costs little here.
  void clear_objects(ClearObjectsMode mode) override;

  void emerge_area(NodePos corner1, NodePos corner2, EmergeCallback callback) override;
  bool delete_area(NodePos corner1, NodePos corner2) override;
  bool fix_light(NodePos corner1, NodePos corner2) override;

  std::optional<std::vector<RollbackAction>> rollback_get_node_actions(NodePos pos, int range, int seconds,
                                                                       int limit) override;
  RevertResult rollback_revert_actions_by(std::string_view actor, int seconds) override;

  bool records_rollback() const;
  bool shutdown_is_due() const;
  /// What the players are told when a requested shutdown disconnects them.
  const std::string& farewell() const { return farewell_; }

 private:
  const Subsystems& world_;
  std::int64_t first_step_;
  /// In game time.
  std::optional<double> shutdown_time_;
  std::string farewell_;
};

}  // namespace loam::headless
