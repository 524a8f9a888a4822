// Where the open sun reaches: the generator's sun floor, corrected by every block that has changed, loaded or not.
#pragma once

#include <map>
#include <set>
#include <utility>

#include "engine/headless/map/block_store.h"
#include "engine/headless/mapgen/generator.h"

namespace loam::headless {

class SunMap {
 public:
  SunMap(const ContentRegistry& content, BlockStore& blocks) : content_(content), blocks_(blocks) {}

  void start(Generator& generator) { generator_ = &generator; }

  /// Whether this node and all above it let the sun through. The position must be in the map.
  bool is_sunlit(NodePos pos) { return pos.y > column_at(block_of(pos)).floor[column_index(pos)]; }
  /// No sunlit node within `radius` is fewer steps away than this.
  int least_steps_to_sun(NodePos pos, int radius);

  void on_node_changed(NodePos pos, bool lets_sun_through);
  /// Whatever is forgotten is worked out again when it is needed.
  void forget(BlockArea area);
  void step(double dtime);

 private:
  struct Column {
    SunFloor generated, floor;
    int lowest_floor = 0;
    std::set<int> changed_heights;
    bool used = true;
  };
  using Key = std::pair<int, int>;

  Column& column_at(BlockPos block) {
    return last_ && last_key_ == Key(block.x, block.z) ? *last_ : find_column({block.x, block.z});
  }
  Column& find_column(Key key);
  Column survey(Key key);
  int find_floor(const Column& column, NodePos from);

  const ContentRegistry& content_;
  BlockStore& blocks_;
  Generator* generator_ = nullptr;

  std::map<Key, Column> columns_;
  Key last_key_;
  Column* last_ = nullptr;
  double since_sweep_ = 0;
};

}  // namespace loam::headless
