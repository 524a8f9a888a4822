/*
 * Keeps a graph of the track in the rails' metadata, and answers the questions that carts ask of
 * it. Placing or removing a rail rewrites its own entry and those of the rails around it, so that
 * links are kept up to date from both ends. The readers take the stored lists as they are and do
 * not search the map again. The vector helpers reduce positions to steps of -1, 0 or 1, which is
 * how carts compare headings with ways on.
 */
#include "rails/rails.h"

#include <algorithm>

#include "default/sounds.h"
#include "support/record.h"

namespace loam::rails {
namespace {

constexpr const char* RAIL = "rails:rail";
/// A rail joins the first that it finds on each side: level, one up, or one down.
constexpr int RISES[] = {0, 1, -1};

// By metadata, so that a rail at the edge of the loaded land keeps the neighbours beyond it.
bool has_track(Map& map, NodePos pos) { return !map.get_meta(pos).get_string("contype").empty(); }

// Builds the list anew rather than adding to it. Each side gives at most one link, in the order of
// RISES: with rails both level and one up, the level one is joined.
void connect(Map& map, NodePos pos) {
  Record connections = Record::table();
  for (const NodePos side : SIDE_NEIGHBOURS) {
    const auto* rise = std::ranges::find_if(RISES, [&](int up) { return has_track(map, (pos + side).above(up)); });
    if (rise != std::end(RISES)) connections.push_back(Vec3((pos + side).above(*rise)));
  }
  map.get_meta(pos).set_string("connections", serialize(connections));
}

// Looks at all three heights on each side, not just at the rail that was joined, since any of them
// may gain or lose its link to this position.
void reconnect_neighbours(Map& map, NodePos pos) {
  for (const NodePos side : SIDE_NEIGHBOURS)
    for (const int rise : RISES)
      if (const NodePos neighbour = (pos + side).above(rise); has_track(map, neighbour)) connect(map, neighbour);
}

void lay(Map& map, NodePos pos) {
  // Must come before reconnect_neighbours: has_track goes by this key, and the neighbours would
  // not find the new rail without it.
  map.get_meta(pos).set_string("contype", "junction");
  connect(map, pos);
  reconnect_neighbours(map, pos);
}

void take_up(Map& map, NodePos pos) {
  // The metadata is emptied first, so that the neighbours no longer see track here when they
  // rebuild their lists.
  map.get_meta(pos).from_table({});
  reconnect_neighbours(map, pos);
}

}  // namespace

bool is_railnode(const Map& map, NodePos pos) { return map.get_node(pos).group("rail") != 0; }

std::vector<Vec3> get_positions(const MetaRef& meta, std::string_view key) {
  // Text that cannot be read counts as an empty list, and items that are no positions are skipped.
  const Record list = deserialize(meta.get_string(key)).value_or(Record());
  std::vector<Vec3> positions;
  for (const Record& item : list.items())
    if (const auto pos = item.position()) positions.push_back(*pos);
  return positions;
}

std::vector<Vec3> get_connections(Map& map, NodePos pos) { return get_positions(map.get_meta(pos), "connections"); }

std::optional<double> get_acceleration(Map& map, NodePos pos) {
  return parse_number(map.get_meta(pos).get_string("acceleration"));
}

double get_distance(Vec3 a, Vec3 b) {
  return std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z)});
}

Vec3 get_direction(Vec3 to, Vec3 from) {
  // Without this, a height that is off by a rounding error would count as a slope, and equal
  // directions would compare as different.
  constexpr double ROUNDING_NOISE = 1e-6;
  return vector::apply(to - from,
                       [](double step) -> double { return std::abs(step) < ROUNDING_NOISE ? 0 : sign(step); });
}

// Turns are quarter turns about the vertical axis: from heading (1, 0, 0), L gives +z and R gives
// -z. Other letters are passed over.
std::vector<Vec3> get_rotations(std::string_view order, Vec3 heading) {
  std::vector<Vec3> directions;
  if (heading.x == 0 && heading.z == 0) return directions;
  for (const char way : order) {
    if (way == 'F') directions.push_back({heading.x, 0, heading.z});
    if (way == 'L') directions.push_back({-heading.z, 0, heading.x});
    if (way == 'R') directions.push_back({heading.z, 0, -heading.x});
  }
  return directions;
}

void load(Core& core) {
  core.register_node(
      RAIL, {
                .description = "Rail",
                .drawtype = DrawType::raillike,
                .tiles = {"rails_straight.png", "rails_curved.png", "rails_t_junction.png", "rails_crossing.png"},
                .inventory_image = "rails_straight.png",
                .wield_image = "rails_straight.png",
                .paramtype = ParamType::light,
                .sunlight_propagates = true,
                .selection_box = fixed_box({-0.5, -0.5, -0.5, 0.5, -7. / 16, 0.5}),
                .walkable = false,
                .groups = {{"dig_immediate", 2}, {"rail", 1}},
                .sounds = base::node_sound_defaults(),
                .on_construct = hook(lay, core.map),
                .on_destruct = hook(take_up, core.map),
            });
  const Names sides = {"default:steel_ingot", "", "default:steel_ingot"};
  core.register_craft(
      Shaped{.output = "rails:rail 16",
             .recipe = {sides, {"default:steel_ingot", "default:stick", "default:steel_ingot"}, sides}});
}

}  // namespace loam::rails
