// Teleporting, and the spawn point.
#include <algorithm>

#include "builtin/game/chat/commands.h"
#include "support/position_text.h"

namespace loam {
namespace {

/// Exactly three plain decimals, parted by a comma or a blank and any further blanks.
std::optional<Vec3> parse_coordinates(std::string_view text) {
  double coordinates[3];
  for (double& coordinate : coordinates) {
    // Comparing addresses singles out the first coordinate, the only one without a separator
    // before it.
    if (&coordinate != coordinates) {
      if (!text.starts_with(',') && !text.starts_with(' ')) return {};
      // Starts looking at index 1, past the separator just checked, and drops the blanks after it.
      // The minimum covers a text that ends there, where the search finds nothing.
      text.remove_prefix(std::min(text.find_first_not_of(' ', 1), text.size()));
    }
    // Cuts out only digits, points and minus signs, so exponents do not pass: "1e5" yields "1",
    // and the next round meets "e" where a separator is due.
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789.-"));
    const auto number = parse_number(digits);
    if (!number) return {};
    coordinate = *number;
    text.remove_prefix(digits.size());
  }
  // Anything left over makes the whole text invalid, even a trailing blank. "1, -2.5 3" is
  // accepted, "1,2,3,4" is not.
  if (!text.empty()) return {};
  return Vec3{coordinates[0], coordinates[1], coordinates[2]};
}

// Takes the first side neighbour whose node can be walked through, so that the arriving player
// does not stand inside the target. Neighbours for which the map returns no node are passed over;
// if none fits, the position itself is used.
Vec3 free_place_near(const Map& map, Vec3 pos) {
  for (const Vec3 side : SIDE_NEIGHBOURS)
    if (const auto node = map.get_node_or_nil(to_node(pos + side)); node && !node->def->walkable) return pos + side;
  return pos;
}

/// Both give the end of the reply.
std::string move_to(Player& player, Vec3 pos) {
  player.set_pos(pos);
  return "to " + pos_to_string(pos, 1);
}

std::string move_to(const Map& map, Player& player, const Player& target) {
  const Vec3 pos = free_place_near(map, target.get_pos());
  player.set_pos(pos);
  return concat("to ", target.name(), " at ", pos_to_string(pos, 1));
}

// Tries the readings of the parameter in order: a position, a player to go to, then a player to
// bring somewhere. The first two move the caller. The third moves someone else and asks for the
// `bring` privilege as well.
CommandResult teleport(Core& core, std::string_view caller, std::string_view param) {
  const Players& players = core.players;
  Player* self = players.get_player_by_name(caller);
  if (const auto pos = parse_coordinates(param)) {
    // The largest of the three distances from zero decides, so one coordinate beyond the limit is
    // enough to refuse.
    if (std::max({std::abs(pos->x), std::abs(pos->y), std::abs(pos->z)}) > MAP_LIMIT)
      return failure("Cannot teleport out of map bounds!");
    // A caller who is not in the game cannot be moved; the parameter then falls through to the
    // forms below.
    if (self) return success("Teleporting ", move_to(*self, *pos));
  }
  // The whole parameter is taken as one name here, whereas the form below splits it at the first
  // word.
  if (const Player* target = players.get_player_by_name(param); target && self)
    return success("Teleporting ", move_to(core.map, *self, *target));

  // Reached by whatever did not move the caller, so someone without `bring` who mistypes a
  // player's name gets this message too.
  if (!core.accounts.check_player_privs(caller, "bring"))
    return failure("You don't have permission to teleport other players (missing bring privilege)");
  const auto [name, destination] = first_word(param);
  // An unknown player, or a destination that is neither a position nor a player, falls out of this
  // block to the general failure.
  if (Player* brought = players.get_player_by_name(name)) {
    if (const auto pos = parse_coordinates(destination))
      return success("Teleporting ", name, ' ', move_to(*brought, *pos));
    if (const Player* target = players.get_player_by_name(destination))
      return success("Teleporting ", name, ' ', move_to(core.map, *brought, *target));
  }
  return failure("Invalid parameters (\"", param, "\") or player not found (see /help teleport)");
}

CommandResult spawn(Core& core, std::string_view caller, std::string_view) {
  Player* player = core.players.get_player_by_name(caller);
  // A caller without a player object has nobody to move; the result fails without any text.
  if (!player) return {.success = false};
  // The same setting that `setspawn` writes, so both must keep to one name and one text form.
  const auto pos = core.settings.get_pos("static_spawnpoint");
  if (!pos) return failure("The spawn point is not set!");
  player->set_pos(*pos);
  return success("Teleporting to spawn...");
}

CommandResult setspawn(Core& core, std::string_view caller, std::string_view) {
  const Player* player = core.players.get_player_by_name(caller);
  if (!player) return {.success = false};
  // Converted to text once, so the stored value and the one in the reply are identical.
  const std::string pos = pos_to_string(player->get_pos(), 1);
  core.settings.set("static_spawnpoint", pos);
  return success("The spawn point are set to ", pos);
}

}  // namespace

void register_teleport_commands(Core& core) {
  core.register_chatcommand("teleport",
                            {
                                .params = "<X>,<Y>,<Z> | <to_name> | (<name> <X>,<Y>,<Z>) | (<name> <to_name>)",
                                .description = "Teleport to position or player",
                                .privs = {"teleport"},
                                .func = hook(teleport, core),
                            });
  core.register_chatcommand_alias("tp", "teleport");
  core.register_chatcommand("spawn", {
                                         .description = "Teleport to the spawn point",
                                         .func = hook(spawn, core),
                                     });
  core.register_chatcommand("setspawn", {
                                            .description = "Sets the spawn point to your current position",
                                            .privs = {"server"},
                                            .func = hook(setspawn, core),
                                        });
}

}  // namespace loam
