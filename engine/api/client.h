// The small part of the game that runs in a player's client: what it may ask, and what it is told.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/string_map.h"
#include "support/text.h"

namespace loam {

class Client {
 public:
  virtual ~Client() = default;

  /// Shown to this player alone; the server never hears of them.
  virtual void display_chat_message(std::string_view text) = 0;
  virtual void show_formspec(std::string_view formname, std::string_view formspec) = 0;

  /// Queues a message for the server, past on_sending_chat_message.
  virtual void send_chat_message(std::string_view message) = 0;
  virtual void clear_out_chat_queue() = 0;
  /// Nothing when the server withholds them.
  virtual std::optional<Names> get_player_names() const = 0;
  virtual void disconnect() = 0;
  virtual void send_respawn() = 0;

  /// The client's own translation of a text.
  virtual std::string gettext(std::string_view text) const = 0;
};

class ClientEvents {
 public:
  virtual ~ClientEvents() = default;

  virtual void on_step(double dtime) = 0;
  /// True when the message was dealt with and must not be sent.
  virtual bool on_sending_chat_message(std::string_view message) = 0;
  virtual void on_death() = 0;
  /// Input to a form that the client itself showed.
  virtual void on_formspec_input(std::string_view formname, const Fields& fields) = 0;
};

}  // namespace loam
