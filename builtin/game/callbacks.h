// The callback lists, and the function that adds to each. Nothing is ever removed from them.
#pragma once

#include "builtin/common/callback_list.h"
#include "builtin/game/item_actions.h"
#include "engine/api/events.h"

namespace loam {

struct HpChange {
  int hp_change = 0;
  /// No older modifier is asked.
  bool stop = false;
};

class Callbacks {
 public:
  explicit Callbacks(Environment& environment);
  ~Callbacks();

  using OnStep = void(double dtime);
  using OnShutdown = void();
  /// What is written to the files is saved with the world.
  using OnSave = void(WorldFiles& files);
  using OnGenerated = void(NodePos min, NodePos max);
  /// True when the message has been dealt with.
  using OnChatMessage = bool(std::string_view name, std::string_view message);
  /// A text refuses the join.
  using OnPrejoin = std::optional<std::string>(std::string_view name, std::string_view address);
  using OnPlayer = void(Player&);
  /// True when the callback has placed the player.
  using OnRespawn = bool(Player&);
  using OnPlayerEvent = bool(Player&, PlayerEvent);
  /// True prevents the damage.
  using OnPunchPlayer = bool(Player&, const Punch&, int damage);
  using HpModifier = HpChange(Player&, int hp_change, HpChangeReason);
  using HpLogger = void(Player&, int hp_change, HpChangeReason);
  /// The newest runs first. True when the form has been dealt with.
  using OnFields = bool(Player&, std::string_view formname, const Fields&);
  using OnCheat = void(Player&, std::string_view kind);
  using OnPunchNode = void(NodePos, Node, Object* puncher, const PointedThing&);
  /// True keeps the placed item in the stack.
  using OnPlaceNode = bool(NodePos, Node new_node, Object* placer, Node old_node, ItemStack&, const PointedThing&);
  using OnDigNode = void(NodePos, Node old_node, Object* digger);
  /// A stack takes the place of the one that is crafted, or predicted.
  using OnCraft = std::optional<ItemStack>(const ItemStack&, Player&, const InventoryList& old_craft_list,
                                           const InvRef&);
  using OnViolation = void(NodePos, std::string_view name);
  /// A stack ends the eating, and is left in the hand.
  using OnItemEat = HandResult(const Food&, const ItemStack&, Object& user, const PointedThing&);
  /// `caller` is "" when nobody did it. The next callback runs only after a true.
  using OnPrivChange = bool(std::string_view name, std::string_view caller, std::string_view privilege);

  void register_globalstep(std::function<OnStep> func);
  void register_on_shutdown(std::function<OnShutdown> func);
  /// Runs only with an engine that raises on_save (see Server::raises_on_save).
  void register_on_save(std::function<OnSave> func);
  void register_on_generated(std::function<OnGenerated> func);
  void register_on_chat_message(std::function<OnChatMessage> func);
  void register_on_prejoinplayer(std::function<OnPrejoin> func);
  void register_on_newplayer(std::function<OnPlayer> func);
  void register_on_joinplayer(std::function<OnPlayer> func);
  void register_on_leaveplayer(std::function<OnPlayer> func);
  void register_on_dieplayer(std::function<OnPlayer> func);
  void register_on_respawnplayer(std::function<OnRespawn> func);
  void register_playerevent(std::function<OnPlayerEvent> func);
  void register_on_punchplayer(std::function<OnPunchPlayer> func);
  void register_on_player_receive_fields(std::function<OnFields> func);
  void register_on_cheat(std::function<OnCheat> func);
  void register_on_punchnode(std::function<OnPunchNode> func);
  void register_on_placenode(std::function<OnPlaceNode> func);
  void register_on_dignode(std::function<OnDigNode> func);
  void register_on_craft(std::function<OnCraft> func);
  void register_craft_predict(std::function<OnCraft> func);
  void register_on_protection_violation(std::function<OnViolation> func);
  void register_on_item_eat(std::function<OnItemEat> func);
  void register_on_priv_grant(std::function<OnPrivChange> func);
  void register_on_priv_revoke(std::function<OnPrivChange> func);

  /// A function that gives an HpChange is a modifier; one that gives nothing is a logger.
  template <class Function>
  void register_on_player_hpchange(Function func) {
    if constexpr (std::is_void_v<std::invoke_result_t<Function, Player&, int, HpChangeReason>>)
      registered_on_player_hpchanges.loggers.add(std::move(func));
    else
      registered_on_player_hpchanges.modifiers.add(std::move(func));
  }
  /// Runs the modifiers, newest first, and then the loggers. Gives the final change.
  int registered_on_player_hpchange(Player& player, int hp_change, HpChangeReason reason) const;

  CallbackList<OnStep> registered_globalsteps;
  CallbackList<OnShutdown> registered_on_shutdown;
  CallbackList<OnSave> registered_on_saves;
  CallbackList<OnGenerated> registered_on_generateds;
  CallbackList<OnChatMessage> registered_on_chat_messages;
  CallbackList<OnPrejoin> registered_on_prejoinplayers;
  CallbackList<OnPlayer> registered_on_newplayers, registered_on_joinplayers, registered_on_leaveplayers,
      registered_on_dieplayers;
  CallbackList<OnRespawn> registered_on_respawnplayers;
  CallbackList<OnPlayerEvent> registered_playerevents;
  CallbackList<OnPunchPlayer> registered_on_punchplayers;
  CallbackList<OnFields> registered_on_player_receive_fields;
  CallbackList<OnCheat> registered_on_cheats;
  CallbackList<OnPunchNode> registered_on_punchnodes;
  CallbackList<OnPlaceNode> registered_on_placenodes;
  CallbackList<OnDigNode> registered_on_dignodes;
  CallbackList<OnCraft> registered_on_crafts, registered_craft_predicts;
  CallbackList<OnViolation> registered_on_protection_violation;
  CallbackList<OnItemEat> registered_on_item_eats;
  CallbackList<OnPrivChange> registered_on_priv_grant, registered_on_priv_revoke;
  struct {
    CallbackList<HpModifier> modifiers;
    CallbackList<HpLogger> loggers;
  } registered_on_player_hpchanges;
};

}  // namespace loam
