// The table of the module `default`: the nodes, items, recipes and terrain that every other module builds on.
#pragma once

#include "builtin/core.h"
#include "default/leaf_decay.h"
#include "default/player_models.h"

namespace loam::base {

class Base final : public LeafDecay, public PlayerModels {
 public:
  static constexpr int LIGHT_MAX = 14;

  explicit Base(Core& core);

  Core& core;

  /// Pieces for other modules' forms: the background colour, the background image and the slot colours.
  std::string gui_bg = "bgcolor[#080808BB;true]";
  std::string gui_bg_img = "background[5,5;1,1;gui_formbg.png;true]";
  std::string gui_slots = "listcolors[#00000069;#5A5A5A;#141318;#30434C;#FFF]";

  /// Forms for a chest of 36 slots. Empty until the module `crafting` has loaded.
  std::string chest_formspec;
  std::function<std::string(NodePos)> get_locked_chest_formspec;

  // A module may replace or wrap these: they are looked up at each call.
  std::function<void(NodePos)> cool_lava_flowing, cool_lava_source;
  /// Whether the column that stands on this node's spot has grown.
  std::function<bool(NodePos, Node)> grow_cactus, grow_papyrus;
  /// Digs the node above a dug one, if it is of the same kind.
  std::function<void(NodePos, Node dug, Object* digger)> dig_up;

  /// An `after_place_node` that exempts the placed node from leaf decay.
  bool after_place_leaves(NodePos pos, Object* placer, ItemStack& stack, const PointedThing& pointed) const;

  /// Registers "default:glass" + `suffix`, and its recipe from clear glass and a dye of `dye_group`.
  void AddGlass(std::string_view description, std::string_view dye_group, std::string_view suffix) const;

  // Loading calls those that the map generator needs. With "singlenode" that is none, and a module may call them.
  void register_bedrock() const;
  void register_ores() const;
  /// These three first clear whatever of their kind is registered.
  void register_biomes() const;
  void register_mgv6_decorations() const;
  void register_decorations() const;
};

}  // namespace loam::base
