// Giving items and spawning entities.
#include <algorithm>

#include "builtin/game/chat/commands.h"
#include "support/position_text.h"

namespace loam {
namespace {

/// "stone 5" becomes "default:stone 5".
std::string with_module_prefix(const Core& core, std::string_view text) {
  if (contains(text, ":") || core.registered_items().find(text)) return std::string(text);
  const std::string_view short_name(text.begin(), std::ranges::find_if(text, is_space));
  Names modules = core.get_modnames();
  modules.insert(modules.begin(), "default");
  for (const std::string& module : modules)
    if (core.registered_items().find(concat(module, ':', short_name))) return concat(module, ':', text);
  return std::string(text);
}

CommandResult give_to(Core& core, std::string_view command, std::string_view giver, std::string_view receiver,
                      std::string_view text) {
  core.log(LogLevel::action, giver, " invoked ", command, ", stackstring=\"", text, '"');
  const ItemStack stack = core.stack(with_module_prefix(core, text));
  if (stack.empty()) return failure("Cannot give an empty item");
  if (!stack.definition() || stack.name() == "unknown") return failure("Cannot give an unknown item");
  if (stack.name() == "ignore") return failure("Giving 'ignore' is not allowed");
  const Player* player = core.players.get_player_by_name(receiver);
  if (!player) return failure(receiver, " is not a known player");

  const ItemStack left = player->get_inventory().add_item("main", stack);
  const char* how_much = left.empty() ? "" : left.count() == stack.count() ? "could not be " : "partially ";
  const std::string added_to = concat(quote(stack.to_string()), ' ', how_much, "added to ");
  if (giver == receiver) return success(added_to, "inventory.");
  core.players.chat_send_player(receiver, added_to + "inventory.");
  return success(added_to, receiver, "'s inventory.");
}

CommandResult give(Core& core, std::string_view caller, std::string_view param) {
  const auto [receiver, text] = first_word(param);
  if (text.empty()) return failure("Name and ItemString required");
  return give_to(core, "/give", caller, receiver, text);
}

CommandResult giveme(Core& core, std::string_view caller, std::string_view param) {
  if (param.empty()) return failure("ItemString required");
  return give_to(core, "/giveme", caller, caller, param);
}

CommandResult spawnentity(Core& core, std::string_view caller, std::string_view param) {
  const auto [name, place] = first_word(param);
  if (name.empty()) return failure("EntityName required");
  core.log(LogLevel::action, caller, " invokes /spawnentity, entityname=", quote(name));
  const Player* player = core.players.get_player_by_name(caller);
  if (!player) return logged_failure(core, "Unable to spawn entity, player is nil");
  if (!core.registered_entities().contains(name)) return failure("Cannot spawn an unknown entity");

  const auto pos = place.empty() ? player->get_pos() : string_to_pos(place);
  if (!pos) return failure("Invalid parameters ('", param, "')");
  if (!core.objects.add_entity(pos->raised(1), name)) return failure(quote(name), " could not be spawned.");
  return success(quote(name), " spawned.");
}

}  // namespace

void register_item_commands(Core& core) {
  core.register_chatcommand("give", {
                                        .params = "<name> <ItemString> [<count> [<wear>]]",
                                        .description = "Give item to player",
                                        .privs = {"give"},
                                        .func = hook(give, core),
                                    });
  core.register_chatcommand("giveme", {
                                          .params = "<ItemString> [<count> [<wear>]]",
                                          .description = "Give item to yourself",
                                          .privs = {"give"},
                                          .func = hook(giveme, core),
                                      });
  core.register_chatcommand("spawnentity", {
                                               .params = "<EntityName> [<X>,<Y>,<Z>]",
                                               .description = "Spawn entity at given (or your) position",
                                               .privs = {"give", "interact"},
                                               .func = hook(spawnentity, core),
                                           });
}

}  // namespace loam
