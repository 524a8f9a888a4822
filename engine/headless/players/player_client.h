// Stands in for a player's client program: runs its script environment, and passes its chat on to the server.
#pragma once

#include <deque>
#include <memory>

#include "engine/headless/process_host.h"
#include "engine/headless/world.h"

namespace loam::headless {

class ConnectedPlayer;

class PlayerClient final : public Client {
 public:
  PlayerClient(const Subsystems& world, ConnectedPlayer& player) : world_(world), player_(player), host_(world) {}

  void display_chat_message(std::string_view text) override;
  void show_formspec(std::string_view formname, std::string_view formspec) override;
  void send_chat_message(std::string_view message) override { outgoing_.emplace_back(message); }
  void clear_out_chat_queue() override { outgoing_.clear(); }
  std::optional<Names> get_player_names() const override;
  void disconnect() override;
  void send_respawn() override;
  std::string gettext(std::string_view text) const override { return std::string(text); }

  /// Without a factory the client runs no scripts.
  void start(const ClientFactory& factory);
  void step(double dtime);
  void on_death();

  Refusal say(std::string_view message);
  /// False when the form is not the client's own.
  bool submit(std::string_view formname, const Fields& fields);
  void close_death_form();

 private:
  Refusal send_queued_chat();
  Refusal deliver(std::string_view message);

  const Subsystems& world_;
  ConnectedPlayer& player_;
  ProcessHost host_;
  std::deque<std::string> outgoing_;
  /// The last form that the scripts showed.
  std::optional<std::string> own_form_;
  std::unique_ptr<ClientEvents> scripts_;
};

}  // namespace loam::headless
