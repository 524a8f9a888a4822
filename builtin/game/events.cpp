// Answers the engine's events from the callback lists.
#include "builtin/game/init.h"
#include "builtin/game/item_entity.h"

namespace loam {
namespace {

// A callback that returns a stack replaces the result so far, and one that returns nothing leaves
// it alone. If the first gives nothing and the second a stack of 4, the craft yields those 4.
ItemStack run_craft_chain(const CallbackList<Callbacks::OnCraft>& chain, ItemStack stack, Player& player,
                          const InventoryList& old_craft_list, const InvRef& craft_inv) {
  const auto take = [&](std::optional<ItemStack> result) {
    if (result) stack = std::move(*result);
    // The answer is true whatever came back, so no callback cuts the chain short.
    return true;
  };
  chain.run_while(take, stack, player, old_craft_list, craft_inv);
  return stack;
}

// Forwards engine events to the lists and hooks in the core and turns their results into what the
// engine expects. It keeps no state but the reference, so callbacks registered after it was made
// are reached too, and the core must outlive it.
class GameEvents final : public Events {
 public:
  explicit GameEvents(Core& core) : core_(core) {}

  void on_step(double dtime) override { core_.registered_globalsteps.run(dtime); }
  void on_generated(NodePos min, NodePos max) override { core_.registered_on_generateds.run(min, max); }
  void on_shutdown() override { core_.registered_on_shutdown.run(); }
  void on_save(WorldFiles& files) override { core_.registered_on_saves.run(files); }

  std::optional<AuthEntry> get_auth(std::string_view name) override { return core_.accounts.get_auth(name); }
  void create_auth(std::string_view name, std::string_view password_hash) override {
    // An authentication handler may leave create_auth unset, and then the request is silently
    // dropped.
    if (const auto& create = core_.accounts.get_auth_handler().create_auth) create(name, password_hash);
  }

  std::optional<std::string> on_prejoinplayer(std::string_view name, std::string_view address) override {
    // The first callback to give a text ends the run, and that text becomes the answer; later
    // callbacks are not asked.
    return run_callbacks(core_.registered_on_prejoinplayers, RunMode::until_true, name, address);
  }
  void on_newplayer(Player& player) override { core_.registered_on_newplayers.run(player); }
  void on_joinplayer(Player& player) override { core_.registered_on_joinplayers.run(player); }
  void on_leaveplayer(Player& player) override { core_.registered_on_leaveplayers.run(player); }
  void on_dieplayer(Player& player) override { core_.registered_on_dieplayers.run(player); }
  bool on_respawnplayer(Player& player) override {
    // The callbacks' answers are combined into one bool under the any mode, unlike the chat
    // messages below, where the first true one ends the run.
    return run_callbacks(core_.registered_on_respawnplayers, RunMode::any, player);
  }
  bool on_punchplayer(Player& player, const Punch& punch, int damage) override {
    return run_callbacks(core_.registered_on_punchplayers, RunMode::any, player, punch, damage);
  }
  int on_player_hpchange(Player& player, int hp_change, HpChangeReason reason) override {
    // This is called as a single function and not run as a plain list, because it has to work out
    // one number: the change of health that the engine gets back.
    return core_.registered_on_player_hpchange(player, hp_change, reason);
  }
  bool on_playerevent(Player& player, PlayerEvent event) override {
    return run_callbacks(core_.registered_playerevents, RunMode::any, player, event);
  }
  void on_cheat(Player& player, std::string_view kind) override { core_.registered_on_cheats.run(player, kind); }

  bool on_chat_message(std::string_view name, std::string_view message) override {
    // A callback that returns true claims the message, and those after it do not see it.
    return run_callbacks(core_.registered_on_chat_messages, RunMode::until_true, name, message);
  }
  void on_player_receive_fields(Player& player, std::string_view formname, const Fields& fields) override {
    // The result is dropped, but the mode still matters: a callback that handles the form keeps it
    // from the ones after it.
    run_callbacks(core_.registered_on_player_receive_fields, RunMode::until_true, player, formname, fields);
  }

  ItemStack on_craft(ItemStack output, Player& player, const InventoryList& old_craft_list,
                     const InvRef& craft_inv) override {
    return run_craft_chain(core_.registered_on_crafts, std::move(output), player, old_craft_list, craft_inv);
  }
  ItemStack craft_predict(ItemStack output, Player& player, const InventoryList& old_craft_list,
                          const InvRef& craft_inv) override {
    // Prediction uses the same chain as crafting but a separate list. A module that changes a
    // craft's output must register in both if the predicted item is to match the crafted one.
    return run_craft_chain(core_.registered_craft_predicts, std::move(output), player, old_craft_list, craft_inv);
  }

  std::shared_ptr<const DetachedInventoryDefinition> find_detached_inventory(std::string_view name) override {
    const auto* found = lookup(core_.detached_inventories(), name);
    // Handing out a shared pointer keeps the definition and its callbacks alive for the caller
    // even if the inventory is removed or replaced meanwhile. An unknown name gives null.
    return found ? *found : nullptr;
  }
  Object* spawn_item(Vec3 pos, const ItemStack& stack) override {
    // The namespace must be written out, since this method's own name hides the free function.
    // Null is passed on for an empty stack or a refused spawn.
    const ItemEntity* item = loam::spawn_item(core_, pos, stack);
    return item ? &item->object() : nullptr;
  }

 private:
  Core& core_;
};

}  // namespace

std::unique_ptr<Events> make_events(Core& core) { return std::make_unique<GameEvents>(core); }

}  // namespace loam
