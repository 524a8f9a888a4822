/*
 * Fills a new client environment with its built-in commands and death form, then passes engine
 * events to the registered functions. Outgoing chat goes through them in turn until one returns
 * true.
 */
#include "builtin/client/client_core.h"

namespace loam {

ClientCore::ClientCore(Host& host, Client& client)
    : Environment(host), CommandRegistry(static_cast<Environment&>(*this)), client(client) {
  load_chatcommands();
  load_death_formspec();
}

void ClientCore::run_server_chatcommand(std::string_view command, std::string_view param) {
  client.send_chat_message(concat('/', command, ' ', param));
}

bool ClientCore::on_sending_chat_message(std::string_view message) {
  return run_callbacks(on_sending_, RunMode::until_true, message);
}

void ClientCore::on_formspec_input(std::string_view formname, const Fields& fields) {
  on_formspec_input_.run(formname, fields);
}

}  // namespace loam
