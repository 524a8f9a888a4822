// The form that a dead player is shown. However it is closed, the player respawns.
#include "builtin/client/client_core.h"
#include "support/form_text.h"
#include "support/hook.h"

namespace loam {
namespace {

constexpr std::string_view DEATH_FORM = "bultin:death";

void show_death_form(Client& client) {
  const std::string you_died = formspec_escape(client.gettext("You died."));
  client.display_chat_message(you_died);
  client.show_formspec(
      DEATH_FORM, concat("size[11,5.5]bgcolor[#320000b4;true]label[5,2;", you_died,
                         "]button_exit[3.5,3;4,0.5;btn_respawn;", formspec_escape(client.gettext("Respawn")), ']'));
}

}  // namespace

void ClientCore::load_death_formspec() {
  register_on_death(hook(show_death_form, client));
  register_on_formspec_input([this](std::string_view formname, const Fields&) {
    if (formname == DEATH_FORM) client.send_respawn();
  });
}

}  // namespace loam
