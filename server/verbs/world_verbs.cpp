// What no player could do: letting time pass, and shaping the world directly.
#include "engine/headless/map/area.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/players/credentials.h"
#include "server/verbs/verbs.h"

namespace loam {
namespace {

constexpr double MAX_WAIT_SECONDS = 10'000'000;
// The limit is on the volume, whatever the shape: 2,097,152 nodes, as many as a cube of 128 a
// side.
constexpr std::int64_t MAX_FILL_NODES = std::int64_t{128} * 128 * 128;
constexpr int NODES_BETWEEN_GLANCES = 1024;

void wait(Console& console, Words& words) {
  const double seconds = words.number("SECONDS", 0, MAX_WAIT_SECONDS);
  words.end();
  // Time passes in whole steps, so a wait is rounded to the nearest number of them.
  const std::int64_t steps = std::llround(seconds / headless::STEP_SECONDS);
  // llround takes a half away from zero, so exactly half a step still counts as one, and only less
  // than that is refused.
  if (steps == 0)
    throw Refused("no time passes in ", shown(seconds), " s; the least wait is ", shown(headless::STEP_SECONDS / 2),
                  " s, half a step of ", shown(headless::STEP_SECONDS), " s");
  console.run_steps(steps);
}

void fill(Console& console, Words& words) {
  const NodePos corner = words.cell();
  // A second corner is recognised by its comma. Without one, the box is the single cell `corner`,
  // and the word is left to be read as NODE.
  const auto box = headless::NodeArea::between(corner, words.at_position() ? words.cell() : corner);
  const std::string& name = node_named(console.core, words.word("NODE")).name;
  const int param2 = words.empty() ? 0 : words.integer("PARAM2", 0, 255);
  words.end();

  const Node node = console.core.content.node(name, param2);
  // This and the limit below are tested before the map is touched, so a refused fill sets no node
  // at all.
  if (node.is_ignore()) throw Refused("ignore cannot be placed");
  if (box.volume() > MAX_FILL_NODES) throw Refused("a box holds at most ", MAX_FILL_NODES, " nodes");

  headless::VoxelMap& map = console.world.map();
  for (std::int64_t index = 0; index < box.volume(); ++index) {
    // Looks at index 0, 1024, 2048 and so on whether the console has ended, so that a large fill
    // can be broken off. The nodes set until then stay.
    if (index % NODES_BETWEEN_GLANCES == 0 && console.has_ended()) return;
    const NodePos pos = box.at(index);
    // The box may reach into blocks that are not loaded yet, so the cell's block is loaded before
    // its node is set.
    map.load_block(headless::block_of(pos));
    map.set_node(pos, node);
  }
}

void protect(Console& console, Words& words) {
  const NodePos corner1 = words.cell();
  const NodePos corner2 = words.cell();
  const std::string_view owner = words.word("NAME");
  words.end();
  // Only the form of the name is checked here; the owner need not be connected.
  if (!headless::is_valid_player_name(owner)) throw unexpected(owner, "NAME (a player's name)");
  console.protect(corner1, corner2, owner);
}

constexpr Verb VERBS[] = {
    {"wait", "SECONDS", "let game time pass; it passes nowhere else", wait},
    {"fill", "POS [POS] NODE [PARAM2]", "set a cell or a box", fill, node_names},
    {"protect", "POS POS NAME", "until exit, protect the box against everyone but NAME", protect, player_names},
};

}  // namespace

Topic world_verbs() { return {"The world", VERBS}; }

}  // namespace loam
