// The engine table of a player's client.
#pragma once

#include "builtin/common/after.h"
#include "builtin/common/callback_list.h"
#include "builtin/common/chatcommands.h"
#include "engine/api/client.h"

namespace loam {

// Environment has to stay the first base: the constructor hands it to CommandRegistry, which is
// built next.
class ClientCore final : public Environment, public CommandRegistry<ClientChatCommand>, public ClientEvents {
 public:
  ClientCore(Host& host, Client& client);

  /// True when the message has been dealt with and must not be sent.
  using OnSending = bool(std::string_view message);
  using OnFormInput = void(std::string_view formname, const Fields&);

  void register_on_sending_chat_message(std::function<OnSending> func) { on_sending_.add(std::move(func)); }
  void register_on_death(std::function<void()> func) { on_death_.add(std::move(func)); }
  void register_on_formspec_input(std::function<OnFormInput> func) { on_formspec_input_.add(std::move(func)); }

  void run_server_chatcommand(std::string_view command, std::string_view param);

  // The dtime of the steps is the clock of the deferred calls, so a delay passes only as the
  // client steps.
  void on_step(double dtime) override { after.step(dtime); }
  bool on_sending_chat_message(std::string_view message) override;
  // The built-in death form is registered in the constructor, so it is shown before later handlers
  // run.
  void on_death() override { on_death_.run(); }
  void on_formspec_input(std::string_view formname, const Fields& fields) override;

  Client& client;
  DeferredCalls after{blame};

 private:
  // Both loaders register into the lists below, so the constructor calls them from its body, when
  // the members exist.
  void load_chatcommands();
  void load_death_formspec();

  CallbackList<OnSending> on_sending_{*this, "register_on_sending_chat_message"};
  CallbackList<void()> on_death_{*this, "register_on_death"};
  CallbackList<OnFormInput> on_formspec_input_{*this, "register_on_formspec_input"};
};

}  // namespace loam
