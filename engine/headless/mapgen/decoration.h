// One kind of thing that stands on the ground, with its nodes resolved: where it may stand, and what it is made of.
#pragma once

#include <optional>
#include <vector>

#include "engine/headless/mapgen/schematic.h"
#include "engine/headless/mapgen/terrain.h"

namespace loam::headless {

/// A decoration as it was registered, with the schematic that it names already read.
struct DecorationPlan {
  DecorationDefinition definition;
  Schematic schematic;
};

class Decoration {
 public:
  /// Nothing when a node that it needs is not registered.
  static std::optional<Decoration> resolve(DecorationPlan plan, std::uint64_t world_seed, ContentRegistry& content);

  const DecorationDefinition& definition() const { return definition_; }
  bool is_simple() const { return definition_.deco_type == DecorationType::simple; }
  /// Null when it needs no neighbour.
  const NodeSet* spawn_by() const { return spawn_by_; }

  /// The share of the columns that it takes in the square of `sidelen` around this one, from 0 to 1.
  double density_at(NodePos pos) const;
  /// Schematics may stand under water, simple decorations may not.
  bool can_stand_on(const Ground& ground, int column) const;

  /// Calls `visit(pos, cell, force)` for each node of the one that stands in `foot`, the cell over the ground. None
  /// lies further than the next plot. The same `random` gives the same nodes.
  template <class Visit>
  void for_each_node(NodePos foot, Random random, const Visit& visit) const;
  /// The furthest that a node lies from the foot, along x or z.
  int reach() const { return reach_; }

 private:
  struct Material {
    ContentId node;
    /// Its param2 is a facedir.
    bool turns;
  };

  static constexpr NodePos turned(NodePos offset, int quarter_turns) {
    if (quarter_turns & 1) offset = {offset.z, offset.y, -offset.x};
    return quarter_turns & 2 ? NodePos{-offset.x, offset.y, -offset.z} : offset;
  }

  Decoration() = default;

  const ContentRegistry* content_ = nullptr;
  DecorationDefinition definition_;
  Schematic schematic_;
  /// A simple decoration's choices, or else one for each of the schematic's.
  std::vector<Material> materials_;
  const NodeSet *place_on_ = nullptr, *spawn_by_ = nullptr;
  std::optional<Noise> noise_;
  /// The place in the schematic's lowest layer that stands in the foot.
  NodePos anchor_;
  int reach_ = 0;
};

template <class Visit>
void Decoration::for_each_node(NodePos foot, Random random, const Visit& visit) const {
  if (is_simple()) {
    const Cell cell = {random.pick(materials_).node};
    for (int y = 0; y < definition_.height; ++y) visit(foot.above(y), cell, false);
    return;
  }

  const int turns = definition_.rotation == Rotation::random ? random.between(0, 3) : 0;
  int y = 0;
  for (const Schematic::Layer& layer : schematic_.layers)
    for (const int end = y + random.between(layer.least_repeats, layer.most_repeats); y < end; ++y)
      for (const Schematic::Spot& spot : layer.spots) {
        const Schematic::Material& drawn = schematic_.materials[spot.material];
        if (drawn.chance < Schematic::CERTAIN && random.between(1, Schematic::CERTAIN) > drawn.chance) continue;
        const Material material = materials_[spot.material];
        const Cell cell = {.id = material.node, .param2 = std::uint8_t(material.turns ? turns : 0)};
        visit(foot + turned(NodePos{spot.x, y, spot.z} - anchor_, turns), cell, drawn.force);
      }
}

}  // namespace loam::headless
