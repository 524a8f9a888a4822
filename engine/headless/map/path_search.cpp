#include "engine/headless/map/path_search.h"

#include <algorithm>

#include "engine/headless/items/content_registry.h"

namespace loam::headless {
namespace {

/// Far more than any mob's search area holds; it bounds a search whose limits are wild.
constexpr std::size_t MAX_PLACES = 100'000;
constexpr std::size_t USUAL_PLACES = 2048;

/// A*, with every move costing 1. A move either nears the goal, which leaves the estimate of the whole way as it is,
/// or adds 2 to it; so two stacks do the work of a priority queue.
class PathSearch {
 public:
  PathSearch(const BlockStore& blocks, const ContentRegistry& content, NodePos from, NodePos to, PathLimits limits)
      : blocks_(blocks),
        content_(content),
        from_(from),
        to_(to),
        limits_(limits),
        bounds_(NodeArea::between(from, to).widened(limits.search_distance)) {}

  std::optional<std::vector<NodePos>> run() {
    if (!is_free(from_) || !is_free(to_) || !is_solid(to_.below())) return {};
    const std::optional<NodePos> start = drop_from(from_);
    if (!start) return {};

    direct_.push_back({*start, NO_PLACE});
    while (!direct_.empty() && places_.size() < MAX_PLACES) {
      const Place place = direct_.back();
      direct_.pop_back();
      if (place.pos == to_) return way_to(place);
      if (!reached_.find(place.pos)) go_on_from(place);
      if (direct_.empty()) direct_.swap(detours_);
    }
    return {};
  }

 private:
  static constexpr int NO_PLACE = -1;

  struct Place {
    NodePos pos;
    /// An index into places_.
    int came_from;
  };

  // Unloaded space is neither.
  bool is_free(NodePos pos) const {
    const ContentId id = blocks_.cell_at(pos).id;
    return id != CONTENT_IGNORE && !content_.traits(id).walkable;
  }
  bool is_solid(NodePos pos) const {
    const ContentId id = blocks_.cell_at(pos).id;
    return id != CONTENT_IGNORE && content_.traits(id).walkable;
  }

  std::optional<NodePos> drop_from(NodePos pos) const {
    for (int fallen = 0; !is_solid(pos.below()); ++fallen) {
      pos = pos.below();
      if (fallen >= limits_.max_drop || !is_free(pos)) return {};
    }
    return pos;
  }

  /// Where a step to the side ends: on the level, further down, or up on what is in the way.
  std::optional<NodePos> step(NodePos pos, NodePos way) const {
    if (is_free(pos + way)) return drop_from(pos + way);
    for (int height = 1; height <= limits_.max_jump; ++height) {
      if (!is_solid(pos.above(height - 1) + way) || !is_free(pos.above(height))) break;
      if (is_free(pos.above(height) + way)) return pos.above(height) + way;
    }
    return {};
  }

  int moves_left(NodePos pos) const { return std::abs(to_.x - pos.x) + std::abs(to_.z - pos.z); }

  void go_on_from(Place place) {
    const auto index = static_cast<int>(places_.size());
    places_.push_back(place);
    reached_.set(place.pos, true);
    for (const NodePos way : SIDE_NEIGHBOURS) {
      const std::optional<NodePos> next = step(place.pos, way);
      if (!next || !bounds_.contains(*next) || reached_.find(*next)) continue;
      (moves_left(*next) < moves_left(place.pos) ? direct_ : detours_).push_back({*next, index});
    }
  }

  std::vector<NodePos> way_to(Place end) const {
    std::vector<NodePos> way = {end.pos};
    for (int index = end.came_from; index != NO_PLACE; index = places_[index].came_from)
      way.push_back(places_[index].pos);
    if (way.back() != from_) way.push_back(from_);
    std::ranges::reverse(way);
    return way;
  }

  const BlockStore& blocks_;
  const ContentRegistry& content_;
  NodePos from_, to_;
  PathLimits limits_;
  NodeArea bounds_;

  std::vector<Place> places_, direct_, detours_;
  PositionTable<NodePos, bool> reached_{2 * USUAL_PLACES};
};

}  // namespace

std::optional<std::vector<NodePos>> search_path(const BlockStore& blocks, const ContentRegistry& content, NodePos from,
                                                NodePos to, PathLimits limits) {
  return PathSearch(blocks, content, from, to, limits).run();
}

}  // namespace loam::headless
