/*
 * Holds the lists of functions that the game layer and the modules want called at events. Each
 * register function moves its argument into the matching list, which then owns it along with
 * whatever it captured. Elsewhere the lists are run directly, as Core does for protection
 * violations; only health changes are run from here, because their result passes through two lists
 * in turn.
 */
#include "builtin/game/callbacks.h"

namespace loam {

// Each list is given the name of its registering function. Two run newest first, the form fields
// and the health modifiers, so that a module's function comes ahead of those registered before it.
// The health loggers, by contrast, keep the default order.
Callbacks::Callbacks(Environment& environment)
    : registered_globalsteps(environment, "register_globalstep"),
      registered_on_shutdown(environment, "register_on_shutdown"),
      registered_on_saves(environment, "register_on_save"),
      registered_on_generateds(environment, "register_on_generated"),
      registered_on_chat_messages(environment, "register_on_chat_message"),
      registered_on_prejoinplayers(environment, "register_on_prejoinplayer"),
      registered_on_newplayers(environment, "register_on_newplayer"),
      registered_on_joinplayers(environment, "register_on_joinplayer"),
      registered_on_leaveplayers(environment, "register_on_leaveplayer"),
      registered_on_dieplayers(environment, "register_on_dieplayer"),
      registered_on_respawnplayers(environment, "register_on_respawnplayer"),
      registered_playerevents(environment, "register_playerevent"),
      registered_on_punchplayers(environment, "register_on_punchplayer"),
      registered_on_player_receive_fields(environment, "register_on_player_receive_fields", RunOrder::newest_first),
      registered_on_cheats(environment, "register_on_cheat"),
      registered_on_punchnodes(environment, "register_on_punchnode"),
      registered_on_placenodes(environment, "register_on_placenode"),
      registered_on_dignodes(environment, "register_on_dignode"),
      registered_on_crafts(environment, "register_on_craft"),
      registered_craft_predicts(environment, "register_craft_predict"),
      registered_on_protection_violation(environment, "register_on_protection_violation"),
      registered_on_item_eats(environment, "register_on_item_eat"),
      registered_on_priv_grant(environment, "register_on_priv_grant"),
      registered_on_priv_revoke(environment, "register_on_priv_revoke"),
      registered_on_player_hpchanges{{environment, "register_on_player_hpchange", RunOrder::newest_first},
                                     {environment, "register_on_player_hpchange"}} {}

Callbacks::~Callbacks() = default;

// Core adds the player steps before the deferred calls, so within one step the former run first.
void Callbacks::register_globalstep(std::function<OnStep> func) { registered_globalsteps.add(std::move(func)); }
// The accounts are committed through this list when the server stops, whichever handler is active.
void Callbacks::register_on_shutdown(std::function<OnShutdown> func) { registered_on_shutdown.add(std::move(func)); }
// The built-in accounts use this to hand their text to the world's save, apart from the commit at
// shutdown.
void Callbacks::register_on_save(std::function<OnSave> func) { registered_on_saves.add(std::move(func)); }
void Callbacks::register_on_generated(std::function<OnGenerated> func) {
  registered_on_generateds.add(std::move(func));
}
void Callbacks::register_on_chat_message(std::function<OnChatMessage> func) {
  registered_on_chat_messages.add(std::move(func));
}
// A function may answer with a text that refuses the player, as the built-in accounts do for a
// name differing only in case from a stored one; an empty optional raises no objection.
void Callbacks::register_on_prejoinplayer(std::function<OnPrejoin> func) {
  registered_on_prejoinplayers.add(std::move(func));
}
void Callbacks::register_on_newplayer(std::function<OnPlayer> func) { registered_on_newplayers.add(std::move(func)); }
// Core's own entries record the login first and set up the status bars afterwards.
void Callbacks::register_on_joinplayer(std::function<OnPlayer> func) { registered_on_joinplayers.add(std::move(func)); }
void Callbacks::register_on_leaveplayer(std::function<OnPlayer> func) {
  registered_on_leaveplayers.add(std::move(func));
}
void Callbacks::register_on_dieplayer(std::function<OnPlayer> func) { registered_on_dieplayers.add(std::move(func)); }
void Callbacks::register_on_respawnplayer(std::function<OnRespawn> func) {
  registered_on_respawnplayers.add(std::move(func));
}
void Callbacks::register_playerevent(std::function<OnPlayerEvent> func) {
  registered_playerevents.add(std::move(func));
}
void Callbacks::register_on_punchplayer(std::function<OnPunchPlayer> func) {
  registered_on_punchplayers.add(std::move(func));
}
// Being newest first, this list lets a later module see submitted fields before earlier ones do.
void Callbacks::register_on_player_receive_fields(std::function<OnFields> func) {
  registered_on_player_receive_fields.add(std::move(func));
}
void Callbacks::register_on_cheat(std::function<OnCheat> func) { registered_on_cheats.add(std::move(func)); }
void Callbacks::register_on_punchnode(std::function<OnPunchNode> func) {
  registered_on_punchnodes.add(std::move(func));
}
void Callbacks::register_on_placenode(std::function<OnPlaceNode> func) {
  registered_on_placenodes.add(std::move(func));
}
void Callbacks::register_on_dignode(std::function<OnDigNode> func) { registered_on_dignodes.add(std::move(func)); }
void Callbacks::register_on_craft(std::function<OnCraft> func) { registered_on_crafts.add(std::move(func)); }
// Shares its signature with register_on_craft but fills a separate list, so a function wanted for
// both must be registered twice.
void Callbacks::register_craft_predict(std::function<OnCraft> func) { registered_craft_predicts.add(std::move(func)); }
void Callbacks::register_on_protection_violation(std::function<OnViolation> func) {
  registered_on_protection_violation.add(std::move(func));
}
void Callbacks::register_on_item_eat(std::function<OnItemEat> func) { registered_on_item_eats.add(std::move(func)); }
// Grants and revocations have one signature and separate lists; a function registered here is not
// added to the other.
void Callbacks::register_on_priv_grant(std::function<OnPrivChange> func) {
  registered_on_priv_grant.add(std::move(func));
}
void Callbacks::register_on_priv_revoke(std::function<OnPrivChange> func) {
  registered_on_priv_revoke.add(std::move(func));
}

// Passes a health change through the modifiers, then reports the outcome to the loggers and
// returns it. If the change is -5 and a sole modifier answers -3, the loggers are told -3 and the
// caller gets -3. With no modifiers the change comes back as it was.
int Callbacks::registered_on_player_hpchange(Player& player, int hp_change, HpChangeReason reason) const {
  // The result is stored before stop is looked at, so the modifier that ends the run still has its
  // value counted.
  const auto take = [&](HpChange result) {
    hp_change = result.hp_change;
    return !result.stop;
  };
  registered_on_player_hpchanges.modifiers.run_while(take, player, hp_change, reason);
  // Must follow the modifiers, since loggers are to see the final figure; they run even when a
  // modifier asked to stop, and cannot alter what is returned.
  registered_on_player_hpchanges.loggers.run(player, hp_change, reason);
  return hp_change;
}

}  // namespace loam
