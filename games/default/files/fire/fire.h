// Flames, flint and steel, and what burns. Nodes take part through the groups `flammable`, `igniter` and
// `puts_out_fire`, and through FireHooks.
#pragma once

#include <map>

#include "builtin/core.h"

namespace loam::creative {
class Creative;
}

namespace loam::fire {

inline constexpr const char* BASIC_FLAME = "fire:basic_flame";

/// On the definition of a node that has its own way with fire.
struct FireHooks {
  /// Called when flint and steel is used on it, in place of lighting a flame.
  std::function<void(NodePos, Object* igniter)> on_ignite;
  /// Called when a flame burns it, in place of removing it.
  std::function<void(NodePos)> on_burn;
};

class Fire {
 public:
  static constexpr std::string_view mod = "zolt";
  /// The edge of a sound area.
  static constexpr int D = 6;

  struct LoopedSound {
    SoundHandle handle;
    std::string name;
  };

  Fire(Core& core, const creative::Creative& creative);

  /// The low and the high corner of the sound area that holds a position.
  static std::pair<NodePos, NodePos> get_area_p0p1(NodePos pos);
  /// Brings the looped sound of that area in line with the flames in it. For other modules; no flame calls it.
  void update_sounds_around(NodePos pos);

  /// Tosses out a list of the node's inventory, without clearing it.
  void drop_items(NodePos pos, std::string_view list) const;

  /// By the position key of an area's low corner.
  std::map<std::uint64_t, LoopedSound> sounds;

 private:
  void register_flames();
  void register_flint_and_steel();
  void register_actions();
  void make_chest_flammable();

  HandResult strike(ItemStack stack, Object* user, const PointedThing& pointed) const;
  /// False when the attempt does not count, and wears nothing.
  bool light(const PointedThing& pointed, Object* user) const;
  bool keep_burning(NodePos flame, double elapsed) const;
  void ignite(NodePos fuel, Node, ObjectCounts) const;
  void burn(NodePos flame, Node, ObjectCounts) const;
  void extinguish(NodePos flame, Node, ObjectCounts) const;

  Core& core_;
  const creative::Creative& creative_;
  const NodeSet& air_ = core_.content.node_set({"air"});
  const NodeSet& flames_ = core_.content.node_set({BASIC_FLAME});
  const NodeSet& flammable_ = core_.content.node_set({"group:flammable"});
  const NodeSet& puts_out_fire_ = core_.content.node_set({"group:puts_out_fire"});
};

}  // namespace loam::fire
