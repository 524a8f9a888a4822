// Flowers that spread in the light, mushrooms that spread in the dark, and the waterlily.
#pragma once

#include "builtin/core.h"

namespace loam::creative {
class Creative;
}

namespace loam::flowers {

struct FlowerData {
  std::string name, description;
  Box selection_box;
  Groups groups;
};

class Flowers {
 public:
  Flowers(Core& core, const creative::Creative& creative);

  std::vector<FlowerData> datas;

  // A module may replace or wrap these: they are looked up at each call.
  std::function<void(NodePos, Node)> flower_spread, mushroom_spread;

  /// Loading calls the one that the map generator needs.
  void register_mgv6_decorations() const;
  void register_decorations() const;

 private:
  void register_flowers();
  void register_mushrooms();
  void register_spreading();
  void register_waterlily();
  HandResult place_waterlily(ItemStack stack, Object* placer, const PointedThing& pointed) const;

  Core& core_;
  const creative::Creative& creative_;
};

}  // namespace loam::flowers
