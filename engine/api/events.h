// What an engine tells the rules. The built-in layer implements it. Beside these calls the engine runs the hooks of
// registered items, entities and node actions, each in the name of its `mod_origin` (see Blame).
//
// All of it happens on one thread. An exception that comes out is fatal: log it with the blamed module, save, and stop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/api/inventory.h"
#include "engine/api/player.h"
#include "engine/api/server.h"

namespace loam {

using Privileges = StringSet;

struct AuthEntry {
  /// The hash; "" for no password.
  std::string password;
  Privileges privileges;
  /// Unix time.
  std::optional<std::int64_t> last_login;
};

enum class PlayerEvent { health_changed, breath_changed, hud_changed };

class Events {
 public:
  virtual ~Events() = default;

  virtual void on_step(double dtime) = 0;
  virtual void on_generated(NodePos min, NodePos max) = 0;
  virtual void on_shutdown() = 0;
  /// The world is about to be saved, after on_shutdown too. What the rules write to `files` is part of this save.
  virtual void on_save(WorldFiles& files) = 0;

  virtual std::optional<AuthEntry> get_auth(std::string_view name) = 0;
  virtual void create_auth(std::string_view name, std::string_view password_hash) = 0;

  /// A text refuses the join, and is shown as the reason.
  virtual std::optional<std::string> on_prejoinplayer(std::string_view name, std::string_view address) = 0;
  /// At the very first join, before on_joinplayer.
  virtual void on_newplayer(Player& player) = 0;
  virtual void on_joinplayer(Player& player) = 0;
  virtual void on_leaveplayer(Player& player) = 0;
  virtual void on_dieplayer(Player& player) = 0;
  /// True when the rules have placed the player; otherwise the engine does.
  virtual bool on_respawnplayer(Player& player) = 0;
  /// True prevents the damage.
  virtual bool on_punchplayer(Player& player, const Punch& punch, int damage) = 0;
  /// Before the health changes. Gives the change to make.
  virtual int on_player_hpchange(Player& player, int hp_change, HpChangeReason reason) = 0;
  virtual bool on_playerevent(Player& player, PlayerEvent event) = 0;
  virtual void on_cheat(Player& player, std::string_view kind) = 0;

  /// True when the message was dealt with and is not to be passed on as chat.
  virtual bool on_chat_message(std::string_view name, std::string_view message) = 0;
  virtual void on_player_receive_fields(Player& player, std::string_view formname, const Fields& fields) = 0;

  /// Both give the stack that the player gets, or is shown, in place of `output`.
  virtual ItemStack on_craft(ItemStack output, Player& player, const InventoryList& old_craft_list,
                             const InvRef& craft_inv) = 0;
  virtual ItemStack craft_predict(ItemStack output, Player& player, const InventoryList& old_craft_list,
                                  const InvRef& craft_inv) = 0;

  /// The callbacks to ask when a player acts on a detached inventory; null when it has none.
  virtual std::shared_ptr<const DetachedInventoryDefinition> find_detached_inventory(std::string_view name) = 0;
  /// For items that the engine has no other place for. Null when the spawn is refused.
  virtual Object* spawn_item(Vec3 pos, const ItemStack& stack) = 0;
};

}  // namespace loam
