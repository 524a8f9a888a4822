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
  BiomeTable(std::span<const BiomeDefinition> definitions, ContentRegistry& content);
  BiomeTable(const BiomeTable&) = delete;

 private:
  friend class BiomeChooser;

  /// Heights at which the same biomes compete.
  struct Band {
    int y_min;
    /// Their climate points, as an index into `contests_`. Most bands have the same points for different biomes.
    size_t contest;
    std::vector<const Biome*> biomes;
  };

  Biome bare_;
  std::vector<Biome> biomes_;
  std::vector<std::vector<Climate>> contests_;
  /// From the highest down; the last has no floor.
  std::vector<Band> bands_;
};

/// Chooses for the heights of one column, which are asked for from the top down.
class BiomeChooser {
 public:
  struct Choice {
    const Biome* biome;
    /// The same choice holds down to here.
    int y_min;
  };

  BiomeChooser(const BiomeTable& table, Climate climate) : table_(table), climate_(climate) {}

  /// The nearest in climate of those whose range holds `y`; of equals the first. Bare stone where there is none.
  Choice at(int y) {
    while (y < table_.bands_[band_].y_min) ++band_;
    const BiomeTable::Band& band = table_.bands_[band_];
    if (last_contest_ != band.contest) decide(band.contest);
    return {band.biomes[winner_], band.y_min};
  }

 private:
  void decide(size_t contest);

  const BiomeTable& table_;
  Climate climate_;
  std::optional<size_t> last_contest_;
  size_t band_ = 0, winner_ = 0;
};

}  // namespace loam::headless
