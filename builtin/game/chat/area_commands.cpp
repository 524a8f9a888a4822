// Loading, deleting and relighting areas of the map.
#include "builtin/game/chat/commands.h"
#include "support/position_text.h"

namespace loam {
namespace {

constexpr double REPORT_INTERVAL = 2;

struct Area {
  Vec3 first, second;

  std::string text() const {
    return concat("area ranging from ", pos_to_string(first, 1), " to ", pos_to_string(second, 1));
  }
};

/// A command whose parameter is an area.
auto on_area(Core& core, CommandResult (*act)(Core&, std::string_view caller, const Area&)) {
  return [&core, act](std::string_view caller, std::string_view param) {
    const Names words = split(param, " ");
    if (words.empty() || words[0] != "here") {
      const auto corners = string_to_area(param);
      if (!corners) return failure("Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)");
      return act(core, caller, {corners->first, corners->second});
    }
    const Player* player = core.players.get_player_by_name(caller);
    if (!player) return failure("Unable to get player ", caller, " position");
    const double radius = words.size() > 1 ? parse_number(words[1]).value_or(0) : 0;
    return act(core, caller, {vector::subtract(player->get_pos(), radius), vector::add(player->get_pos(), radius)});
  };
}

struct EmergeProgress {
  Core& core;
  std::string requestor_name;
  double start_time = core.host.processor_time();
  std::int64_t current_blocks = 0, total_blocks = 0;

  void count_block(NodePos, EmergeAction, std::int64_t calls_remaining) {
    if (total_blocks == 0) total_blocks = calls_remaining + 1;
    if (++current_blocks != total_blocks) return;
    const double milliseconds = (core.host.processor_time() - start_time) * 1000;
    core.players.chat_send_player(
        requestor_name, concat("Finished emerging ", total_blocks, " blocks in ", fixed_text(milliseconds, 2), "ms."));
  }
};

void report_later(const std::shared_ptr<const EmergeProgress>& progress) {
  progress->core.after(REPORT_INTERVAL, [progress] {
    const std::int64_t current = progress->current_blocks, total = progress->total_blocks;
    if (current == total) return;
    const std::string percent = fixed_text(100.0 * current / total, 1);
    progress->core.players.chat_send_player(
        progress->requestor_name,
        concat("emergeblocks update: ", current, '/', total, " blocks emerged (", percent, "%)"));
    report_later(progress);
  });
}

CommandResult emergeblocks(Core& core, std::string_view caller, const Area& area) {
  const auto progress = std::make_shared<EmergeProgress>(EmergeProgress{core, std::string(caller)});
  core.server.emerge_area(to_node(area.first), to_node(area.second),
                          std::bind_front(&EmergeProgress::count_block, progress));
  report_later(progress);
  return success("Started emerge of ", area.text());
}

CommandResult deleteblocks(Core& core, std::string_view, const Area& area) {
  if (!core.server.delete_area(to_node(area.first), to_node(area.second)))
    return failure("Failed to clear one or more blocks in area");
  return success("Successfully cleared ", area.text());
}

CommandResult fixlight(Core& core, std::string_view, const Area& area) {
  if (!core.server.fix_light(to_node(area.first), to_node(area.second)))
    return failure("Failed to load one or more blocks in area");
  return success("Successfully reset light in the ", area.text());
}

}  // namespace

void register_area_commands(Core& core) {
  core.register_chatcommand("emergeblocks",
                            {
                                .params = "(here [<radius>]) | (<pos1> <pos2>)",
                                .description = "Load (or, if nonexistent, generate) map blocks contained in area pos1 "
                                               "to pos2 (<pos1> and <pos2> must be in parentheses)",
                                .privs = {"server"},
                                .func = on_area(core, emergeblocks),
                            });
  core.register_chatcommand(
      "deleteblocks",
      {
          .params = "(here [<radius>]) | (<pos1> <pos2>)",
          .description = "Delete map blocks contained in area pos1 to pos2 (<pos1> and <pos2> must be in parentheses)",
          .privs = {"server"},
          .func = on_area(core, deleteblocks),
      });
  core.register_chatcommand(
      "fixlight",
      {
          .params = "(here [<radius>]) | (<pos1> <pos2>)",
          .description = "Resets lighting in the area between pos1 and pos2 (<pos1> and <pos2> must be in parentheses)",
          .privs = {"server"},
          .func = on_area(core, fixlight),
      });
}

}  // namespace loam
