// Beds as things: two nodes that are placed and dug as one. What a bed does is left to `on_rightclick`.
#pragma once

#include "builtin/core.h"

namespace loam::beds {

/// The bottom of a bed is its foot, the top its head.
template <class Part>
struct BedHalves {
  Part bottom, top;
};

struct BedDefinition {
  std::string description;
  std::string inventory_image, wield_image;
  BedHalves<std::vector<Tile>> tiles;
  BedHalves<Box> nodebox;
  /// Of the bottom node, for the whole bed.
  Box selectionbox;
  NameLists recipe;
};

class BedApi {
 public:
  explicit BedApi(Core& core) : core_(core) {}

  /// Registers the nodes `name` + "_bottom" and `name` + "_top". The first is the item, and `name` its alias.
  void register_bed(std::string_view name, const BedDefinition& bed);

  /// `pos` is that of the bottom node. A module may replace or wrap this.
  std::function<void(NodePos pos, Player&)> on_rightclick;

  /// The names of those who lie in a bed.
  StringSet player;
  /// By player name: where each sleeper stood before, and where each player respawns.
  StringMap<Vec3> pos, spawn;
  /// What every bed form begins with.
  std::string formspec = "size[8,15;true]bgcolor[#080808BB;true]button_exit[2,12;4,0.75;leave;Leave Bed]";

 protected:
  Core& core_;
};

/// The step from the bottom of a bed to its top. None when the node faces no valid way.
NodePos toward_top(Node half);

/// The cells that a bed whose item is `name` takes when a player who looks along `look_dir` places it from `pointed`.
/// Nothing when `name` is no bed's item.
std::optional<BedHalves<NodePos>> cells_of_bed(const Core& core, std::string_view name, const PointedThing& pointed,
                                               Vec3 look_dir);

}  // namespace loam::beds
