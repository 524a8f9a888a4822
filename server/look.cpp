/*
 * Draws what surrounds a player as a grid of characters and prints it with a legend. `Sketch` does
 * its drawing in the constructor: first the ground column by column, then entities, other players
 * and at last the viewer, so that the later cover the earlier. `draw` fills the grid and the
 * legend together, and `print` only reads them.
 */
#include "server/look.h"

#include "builtin/game/item_entity.h"

namespace loam {
namespace {

// The map is 2 * 14 + 1 = 29 nodes wide and 2 * 8 + 1 = 17 deep, with the viewer in the middle.
constexpr int REACH_X = 14, REACH_Z = 8, REACH_UP = 16, REACH_DOWN = 32;
constexpr size_t LEGEND_WIDTH = 76;
constexpr int MINUTES_A_DAY = 24 * 60;

/// The first row whose text is part of a node's name gives its symbol.
struct Landmark {
  std::string_view part;
  char symbol;
};
// The order matters: "sandstone" contains both "stone" and "sand" and gets '#', and
// "dirt_with_snow" is shown as snow. The colon in ":ice" keeps it from matching inside a longer
// word.
constexpr Landmark LANDMARKS[] = {
    {"water", '~'}, {"lava", '!'}, {"leaves", '*'}, {"needles", '*'}, {"tree", 'T'}, {"snow", '\''},
    {":ice", '-'},  {"dirt", '.'}, {"stone", '#'},  {"cobble", '#'},  {"sand", ':'}, {"gravel", '%'},
};

char symbol_of(Node node) {
  if (node.def->drawtype == DrawType::plantlike) return '"';
  for (const Landmark& landmark : LANDMARKS)
    if (contains(node.name(), landmark.part)) return landmark.symbol;
  // Otherwise the first letter after the module's name: "default:cactus" gives 'c'. Without a
  // colon, npos + 1 wraps to 0 and gives the first letter of all.
  return node.name()[node.name().find(':') + 1];
}

class Sketch {
 public:
  Sketch(const Core& core, const Player& viewer)
      : core_(core), viewer_(viewer), feet_(to_node(viewer.get_pos())), top_(highest_in_view()) {
    for (int z = -REACH_Z; z <= REACH_Z; ++z)
      for (int x = -REACH_X; x <= REACH_X; ++x) draw_column(feet_ + NodePos{x, 0, z});
    for (const Entity* entity : core.objects.get_active_entities())
      draw_object(entity->object(), entity->object().entity<ItemEntity>() ? '$' : '&', entity->name());
    for (const Player* player : core.players.get_connected_players())
      if (player != &viewer) draw_object(*player, 'P', player->name());
    draw_object(viewer, '@', "you");
  }

  void print(Output& output) const {
    // The time is a fraction of a day: 0.25 gives minute 360, or 6:00. The remainder turns 1440,
    // reached by rounding just before midnight, into 0:00.
    const int minutes = nearest_cell(core_.server.get_timeofday() * MINUTES_A_DAY) % MINUTES_A_DAY;
    output.note(viewer_.name(), " at ", shown(viewer_.get_pos()), ", ", viewer_.get_hp(), " hp, time ", minutes / 60,
                minutes % 60 < 10 ? ":0" : ":", minutes % 60, "; seen from above, +z at the top, +x at the right");
    const std::string border = concat('+', std::string(rows_.front().size(), '-'), '+');
    output.note(border);
    for (const std::string& row : rows_) output.note('|', row, '|');
    output.note(border);
    print_legend(output);
  }

 private:
  /// Under a roof the view is from the height of the head.
  int highest_in_view() const {
    // Starts at 2, above the two cells that the player's body takes up. Leaves are no roof, so
    // from under a tree its crown is what shows.
    for (int height = 2; height <= REACH_UP; ++height) {
      const Node node = core_.map.get_node(feet_.above(height));
      if (!node.is_ignore() && node.def->walkable && node.group("leaves") == 0) return feet_.y + 1;
    }
    return feet_.y + REACH_UP;
  }

  void draw_column(NodePos pos) {
    // The first node that is neither air nor unloaded is drawn and ends the column. Where there is
    // none down to 32 below the feet, the cell stays blank.
    for (pos.y = top_; pos.y >= feet_.y - REACH_DOWN; --pos.y) {
      const Node node = core_.map.get_node(pos);
      if (node.is_ignore() || node.def->drawtype == DrawType::airlike) continue;
      return draw(pos, symbol_of(node), node.def->walkable && pos.y > feet_.y, node.name());
    }
  }

  void draw_object(const Object& object, char symbol, const std::string& name) {
    const NodePos pos = to_node(object.get_pos()), offset = pos - feet_;
    // `draw` does not check its indices, so whatever lies off the map has to be dropped here.
    // Columns stay within it by the bounds of the constructor's loops.
    if (std::abs(offset.x) > REACH_X || std::abs(offset.z) > REACH_Z || std::abs(offset.y) > REACH_UP) return;
    draw(pos, symbol, false, symbol == '$' ? "dropped item" : name);
  }

  void draw(NodePos pos, char symbol, bool is_tall, const std::string& name) {
    const NodePos offset = pos - feet_;
    // Rows run down while z runs up, hence the subtraction. The viewer, at offset 0, lands in row
    // 8 at character 28; offset x -14, z 8 is the top left corner.
    rows_[REACH_Z - offset.z].replace(2 * (REACH_X + offset.x), 2, {symbol, is_tall ? symbol : ' '});
    // A name stays in the legend even if a later symbol covers it on the map.
    legend_[symbol].insert(name);
    has_tall_nodes_ |= is_tall;
  }

  void print_legend(Output& output) const {
    std::string line;
    for (const auto& [symbol, names] : legend_) {
      const std::string entry = concat(symbol, ' ', join(names, ", "));
      // `exchange` empties the line as it is printed, and the entry that did not fit begins the
      // next. An entry wider than the limit gets a line to itself, with no blank one before it.
      if (!line.empty() && line.size() + entry.size() > LEGEND_WIDTH) output.note(trim(std::exchange(line, "")));
      line += entry + "   ";
    }
    output.note(trim(line));
    if (has_tall_nodes_) output.note("A doubled symbol is as high as your head, or higher.");
  }

  const Core& core_;
  const Player& viewer_;
  // Has to be declared after `core_` and before `top_`, whose initialiser reads both through
  // `highest_in_view`.
  NodePos feet_;
  int top_;
  /// Two characters a node, which makes it about square.
  Names rows_ = Names(2 * REACH_Z + 1, std::string(2 * (2 * REACH_X + 1), ' '));
  std::map<char, StringSet> legend_;
  bool has_tall_nodes_ = false;
};

}  // namespace

void draw_surroundings(const Core& core, const Player& player, Output& output) { Sketch(core, player).print(output); }

}  // namespace loam
