// Punching and digging a node.
#include "builtin/game/actor_log.h"
#include "builtin/game/init.h"
#include "builtin/game/node_drops.h"
#include "builtin/game/wear.h"
#include "support/position_text.h"

namespace loam {
namespace {

// Holds what both digging hooks need: the core by reference, which must outlive it, and the
// creative setting read once at construction.
class Digging {
 public:
  explicit Digging(Core& core) : core_(core), creative_mode_(core.settings.is_on("creative_mode")) {}

  // Only creative mode with a digger offers the stacks to a real inventory; in other cases the
  // reference is empty. Whatever add_item hands back goes to the item_drop hook with no dropper,
  // so it is flung at random and not thrown.
  void handle_node_drops(NodePos pos, const std::vector<NodeDrop>& drops, Object* digger) const {
    const InvRef inventory = creative_mode_ && digger ? digger->get_inventory() : InvRef();
    for (const NodeDrop& drop : drops)
      if (const ItemStack left = inventory.add_item("main", drop.stack); !left.empty())
        core_.item_drop(left, nullptr, pos);
  }

  void node_dig(NodePos pos, Node node, Object* digger) const {
    const ActorLog log(core_, digger);
    if (!may_dig(pos, node, digger, log)) return;
    log(LogLevel::action, log.name(), " digs ", node.name(), " at ", pos_to_string(pos));

    const ItemStack wielded = digger ? digger->get_wielded_item() : ItemStack();
    // The name of the wielded item decides the drops, and it is read before wear is applied, so a
    // tool that breaks on this dig still counts. No digger means no tool name at all, which
    // differs from an empty one.
    const Names drops =
        get_node_drops(core_, node, digger ? std::optional<std::string_view>(wielded.name()) : std::nullopt);
    if (digger) digger->set_wielded_item(after_digging(wielded, pos, node, *digger));
    // Goes through the hook in the core and not straight to the method above, so a replacement set
    // there takes effect.
    core_.handle_node_drops(pos, to_node_drops(core_, drops, pos, node), digger);

    const auto& after_dig_node = node.def->after_dig_node;
    // The metadata has to be copied before remove_node, because after_dig_node runs when the node
    // is gone. The copy is made only if such a callback exists.
    const NodeMetadata old_metadata = after_dig_node ? core_.map.get_meta(pos).to_table() : NodeMetadata();
    core_.map.remove_node(pos);
    if (after_dig_node) after_dig_node(pos, node, old_metadata, digger);
    core_.registered_on_dignodes.run(pos, node, digger);
  }

 private:
  bool may_dig(NodePos pos, Node node, Object* digger, const ActorLog& log) const {
    // A node without can_dig is judged by diggable alone.
    if (!node.def->diggable || (node.def->can_dig && !node.def->can_dig(pos, digger))) {
      log(LogLevel::info, log.name(), " tried to dig ", node.name(), " which is not diggable ", pos_to_string(pos));
      return false;
    }
    // Protection is asked last, so a violation is recorded only for a node that could otherwise
    // have been dug.
    if (!core_.is_protected(pos, log.name())) return true;
    log(LogLevel::action, log.name(), " tried to dig ", node.name(), " at protected position ", pos_to_string(pos));
    core_.record_protection_violation(pos, log.name());
    return false;
  }

  /// What becomes of the wielded stack.
  ItemStack after_digging(ItemStack wielded, NodePos pos, Node node, Object& digger) const {
    const ItemDefinition* item = core_.content.find_item(wielded.name());
    if (!item) return wielded;
    // An item with no capabilities of its own borrows those of a shared default item. If that has
    // none either, the dig parameters stay at their defaults.
    const ItemDefinition* tool = item->tool_capabilities ? item : core_.content.find_item("");
    const DigParams params = tool && tool->tool_capabilities
                                 ? core_.content.get_dig_params(node.def->groups, *tool->tool_capabilities)
                                 : DigParams();
    // An after_use callback takes the place of ordinary wear, in creative mode too. When it
    // returns nothing, the wielded stack is kept.
    if (item->after_use) return item->after_use(wielded, &digger, node, params).value_or(wielded);
    if (!creative_mode_) wear_tool(core_.effects, wielded, params.wear, pos);
    return wielded;
  }

  Core& core_;
  bool creative_mode_;
};

}  // namespace

void load_digging(Core& core) {
  core.node_punch = [&core](NodePos pos, Node node, Object* puncher, const PointedThing& pointed) {
    core.registered_on_punchnodes.run(pos, node, puncher, pointed);
  };
  // Each hook keeps its own Digging object, so a later change of the creative setting does not
  // reach them.
  core.handle_node_drops = std::bind_front(&Digging::handle_node_drops, Digging(core));
  core.node_dig = std::bind_front(&Digging::node_dig, Digging(core));
}

}  // namespace loam
