/*
 * Runs a player's client scripts and carries chat from them, and from the player, to the server.
 * Chat passes through one queue: scripts fill it at any time, and it is emptied after each step
 * and whenever the player speaks. The name of the last form the scripts showed decides whether a
 * submitted form is theirs to answer or the server's.
 */
#include "engine/headless/players/player_client.h"

#include "engine/headless/players/admission.h"
#include "engine/headless/players/connected_player.h"
#include "engine/headless/players/player_roster.h"
#include "engine/headless/screen.h"

namespace loam::headless {

void PlayerClient::display_chat_message(std::string_view text) { world_.screen.chat(player_.name(), text); }

void PlayerClient::show_formspec(std::string_view formname, std::string_view formspec) {
  own_form_ = formname;
  player_.show_form(formname, formspec);
}

std::optional<Names> PlayerClient::get_player_names() const { return world_.players.connected_names(); }

void PlayerClient::disconnect() { world_.players.disconnect_later(player_.name(), std::nullopt); }

void PlayerClient::send_respawn() { player_.respawn(); }

void PlayerClient::start(const ClientFactory& factory) {
  if (factory) scripts_ = factory(host_, *this);
}

void PlayerClient::step(double dtime) {
  if (scripts_) scripts_->on_step(dtime);
  // The scripts run first, so what they queue in on_step goes out in the same step. No caller
  // waits for a refusal here, so the player reads it as chat.
  if (const Refusal refusal = send_queued_chat()) display_chat_message(*refusal);
}

void PlayerClient::on_death() {
  own_form_.reset();
  if (scripts_) scripts_->on_death();
}

Refusal PlayerClient::say(std::string_view message) {
  // A script that returns true has taken the message. Otherwise it joins the end of the queue,
  // behind whatever the scripts had waiting.
  if (!scripts_ || !scripts_->on_sending_chat_message(message)) send_chat_message(message);
  return send_queued_chat();
}

bool PlayerClient::submit(std::string_view formname, const Fields& fields) {
  // The name is kept after an answer, so the same form can be submitted more than once.
  if (!scripts_ || own_form_ != formname) return false;
  scripts_->on_formspec_input(formname, fields);
  return true;
}

void PlayerClient::close_death_form() {
  // The name is copied because the script may show another form while it answers, which overwrites
  // own_form_. Without a form of the scripts' own, the player respawns at once.
  if (!own_form_ || !submit(std::string(*own_form_), {{"quit", "true"}})) send_respawn();
}

Refusal PlayerClient::send_queued_chat() {
  Refusal last_refusal;
  // What the scripts queue meanwhile waits for the next step.
  for (size_t left = outgoing_.size(); left > 0 && !outgoing_.empty(); --left) {
    // The message leaves the queue before it is delivered, since the hooks that delivery runs may
    // add to the queue or clear it.
    const std::string message = std::move(outgoing_.front());
    outgoing_.pop_front();
    if (Refusal refusal = deliver(message)) last_refusal = std::move(refusal);
  }
  return last_refusal;
}

Refusal PlayerClient::deliver(std::string_view message) {
  // A message that a hook takes ends here, so it needs no shout privilege.
  if (message.empty() || world_.events->on_chat_message(player_.name(), message)) return {};
  if (Refusal refusal = require_privilege(world_, player_, "shout")) return refusal;
  const std::string line = concat('<', player_.name(), "> ", message);
  world_.screen.log(LogLevel::action, concat("CHAT: ", line));
  world_.players.chat_send_all(line);
  return {};
}

}  // namespace loam::headless
