// What the rules tell the map generator. Every height range includes both of its ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/text.h"
#include "support/vector.h"

namespace loam {

/// The map reaches this far from the origin along each axis.
inline constexpr int MAP_LIMIT = 31000;

struct MapgenParams {
  std::string mgname;
  std::uint64_t seed = 0;
  int water_level = 1;
};

struct NoiseParams {
  double offset = 0;
  double scale = 1;
  Vec3 spread = {250, 250, 250};
  int seed = 0;
  int octaves = 3;
  double persist = 0.6;
};

enum class OreType { scatter, blob };

struct OreDefinition {
  std::string name;
  OreType ore_type = OreType::scatter;
  std::string ore;
  Names wherein;
  /// One cluster in so many nodes.
  int clust_scarcity = 1;
  int clust_num_ores = 1;
  int clust_size = 1;
  int y_min = -MAP_LIMIT;
  int y_max = MAP_LIMIT;
  std::optional<double> noise_threshold;
  std::optional<NoiseParams> noise_params;
};

/// A node name of "" is not given.
struct BiomeDefinition {
  std::string name;
  std::string node_dust;
  std::string node_top;
  int depth_top = 0;
  std::string node_filler;
  int depth_filler = 0;
  std::string node_stone;
  std::string node_water_top;
  int depth_water_top = 0;
  std::string node_river_water;
  int y_min = -MAP_LIMIT;
  int y_max = MAP_LIMIT;
  double heat_point = 50;
  double humidity_point = 50;
};

enum class DecorationType { simple, schematic };
enum class Rotation { none, random };

struct PlacementFlags {
  bool place_center_x = false;
  bool place_center_z = false;
};

struct DecorationDefinition {
  std::string name;
  DecorationType deco_type = DecorationType::simple;
  Names place_on;
  /// The side of the squares over which the density is spread.
  int sidelen = 8;
  /// The share of the surface that is covered, unless noise gives it.
  double fill_ratio = 0.02;
  std::optional<NoiseParams> noise_params;
  /// Empty: everywhere.
  Names biomes;
  /// The height of the surface node.
  int y_min = -MAP_LIMIT;
  int y_max = MAP_LIMIT;

  // A simple decoration: a column of one of these nodes.
  Names decoration;
  int height = 1;
  std::string spawn_by;
  int num_spawn_by = 0;

  // A schematic decoration: the path of its file.
  std::string schematic;
  PlacementFlags flags;
  Rotation rotation = Rotation::none;
};

}  // namespace loam
