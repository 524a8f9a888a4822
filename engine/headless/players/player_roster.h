// Who is online: joining, leaving, and storing players between their visits.
#pragma once

#include <deque>
#include <vector>

#include "engine/headless/subsystems.h"
#include "engine/headless/world.h"

namespace loam::headless {

class ConnectedPlayer;

class PlayerRoster final : public Players {
 public:
  explicit PlayerRoster(const Subsystems& world) : world_(world) {}

  Player* get_player_by_name(std::string_view name) const override;
  PlayerList get_connected_players() const override;
  void chat_send_player(std::string_view name, std::string_view text) override;
  void chat_send_all(std::string_view text) override;
  void show_formspec(std::string_view name, std::string_view formname, std::string_view formspec) override;

  ConnectedPlayer* find_connected(std::string_view name) const;
  /// Also finds a player whose leave callbacks are running.
  ConnectedPlayer* find_present(std::string_view name) const;
  Names connected_names() const;

  void start(ClientFactory start_client) { start_client_ = std::move(start_client); }
  Refusal join(std::string_view name, std::string_view password);
  /// Once the running event ends. `reason` is nothing for a player who goes by choice. False when nobody of that name
  /// is connected.
  bool disconnect_later(std::string_view name, std::optional<std::string> reason);
  /// Carries out the oldest such request. False when there is none.
  bool disconnect_next();

  void step(double dtime);
  void save() const;
  RemovePlayerResult forget(std::string_view name);

 private:
  struct Visit {
    ConnectedPlayer* player;
    std::int64_t steps = 0;
    bool leaving = false;
  };
  struct Departure {
    std::string name;
    std::optional<std::string> reason;
  };

  void store(const ConnectedPlayer& player) const;
  void leave(ConnectedPlayer& player);

  const Subsystems& world_;
  ClientFactory start_client_;
  /// In the order of joining. No hook can add or remove one.
  std::vector<Visit> visits_;
  std::deque<Departure> departures_;
};

}  // namespace loam::headless
