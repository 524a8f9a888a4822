/*
 * Turns a registered plan into a decoration ready for placing, then answers how densely it stands
 * and on which columns. `resolve` bounds the numbers and looks up the nodes before anything else
 * can use them. Decorator asks `density_at` how many columns to draw and `can_stand_on` about
 * those it draws. Node sets and registry are held by pointer, so both must outlive the decoration.
 */
#include "engine/headless/mapgen/decoration.h"

#include <algorithm>

#include "engine/headless/mapgen/registered_node.h"

namespace loam::headless {

static_assert(Schematic::MAX_SIDE <= BLOCK_SIDE, "A decoration may reach no further than the next plot");

std::optional<Decoration> Decoration::resolve(DecorationPlan plan, std::uint64_t world_seed, ContentRegistry& content) {
  Decoration made;
  made.content_ = &content;
  DecorationDefinition& definition = made.definition_ = std::move(plan.definition);
  const Schematic& schematic = made.schematic_ = std::move(plan.schematic);
  // At least 1, because `density_at` takes remainders by it.
  definition.sidelen = std::clamp(definition.sidelen, 1, MAP_LIMIT);
  definition.height = std::min(definition.height, Schematic::MAX_HEIGHT);

  Names nodes = made.is_simple() ? definition.decoration : Names();
  for (const Schematic::Material& material : schematic.materials) nodes.push_back(material.node);
  // A schematic's spots index `materials_` by the material's place in the schematic, so one
  // missing node fails the whole. A simple decoration merely loses that choice.
  for (const std::string& name : nodes) {
    if (const auto node = registered_node(content, name))
      made.materials_.push_back({*node, content.definition(*node).paramtype2 == ParamType2::facedir});
    else if (!made.is_simple())
      return {};
  }
  if (made.materials_.empty()) return {};

  made.place_on_ = &content.node_set(definition.place_on);
  if (definition.num_spawn_by > 0) made.spawn_by_ = &content.node_set({definition.spawn_by});
  if (definition.noise_params) made.noise_.emplace(*definition.noise_params, world_seed);
  if (definition.flags.place_center_x) made.anchor_.x = schematic.size_x / 2;
  if (definition.flags.place_center_z) made.anchor_.z = schematic.size_z / 2;
  // Turning can swap x and z, so the longest arm along either counts. A schematic of 7 by 3
  // centred on x alone has arms of 3, 0, 3 and 2, which gives 3.
  made.reach_ = std::max(
      {made.anchor_.x, made.anchor_.z, schematic.size_x - 1 - made.anchor_.x, schematic.size_z - 1 - made.anchor_.z});
  return made;
}

double Decoration::density_at(NodePos pos) const {
  // The second remainder is for negative positions, where `%` gives a negative result. With a side
  // of 8, -3 has the remainder 5, its square starts at -8, and the noise is read at -4.
  const auto middle = [side = definition_.sidelen](int at) { return at - (at % side + side) % side + side / 2; };
  const double density = noise_ ? noise_->at(middle(pos.x), middle(pos.z)) : definition_.fill_ratio;
  return density > 0 ? std::min(density, 1.) : 0;
}

bool Decoration::can_stand_on(const Ground& ground, int column) const {
  const Ground::Column& site = ground.column(column);
  if (site.height < definition_.y_min || site.height > definition_.y_max) return false;
  if (!place_on_->contains(ground.node_at(column, site.height))) return false;

  // Something lies over the ground. A schematic accepts that only if the uppermost node is a
  // liquid.
  const bool is_submerged = site.top > site.height;
  if (is_submerged && (is_simple() || !content_->traits(ground.node_at(column, site.top)).liquid)) return false;
  const Names& biomes = definition_.biomes;
  return biomes.empty() || std::ranges::find(biomes, site.biome->name) != biomes.end();
}

}  // namespace loam::headless
