// The biomes with their nodes resolved, and the choice among them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/api/node.h"
#include "engine/headless/mapgen/geography.h"

namespace loam::headless {

class ContentRegistry;

struct Biome {
  /// A cover whose node is not given, or not registered, has no depth.
  struct Cover {
    ContentId node = CONTENT_AIR;
    int depth = 0;
  };

  std::string name;
  std::optional<ContentId> dust;
  Cover top, filler, water_top;
  ContentId stone;
};

class BiomeTable {
 public:
  struct Choice {
    const Biome* biome;
    /// The same choice holds down to here.
    int y_min;
  };

  BiomeTable(std::span<const BiomeDefinition> definitions, ContentRegistry& content);
  BiomeTable(const BiomeTable&) = delete;

  /// The nearest in climate of those whose range holds `y`; of equals the first. Bare stone where there is none.
  Choice choose(Climate climate, int y) const;

 private:
  struct Candidate {
    Climate climate;
    const Biome* biome;
  };
  /// Heights at which the same biomes compete.
  struct Band {
    int y_min;
    std::vector<Candidate> candidates;
  };

  Biome bare_;
  std::vector<Biome> biomes_;
  /// From the highest down; the last has no floor.
  std::vector<Band> bands_;
};

}  // namespace loam::headless
