/*
 * Writes the generator's name, seed and water level as one record into the storage's world table,
 * and reads them back from there.
 */
#include "engine/headless/map/saved_mapgen.h"

#include "engine/headless/storage/byte_stream.h"

namespace loam::headless {
namespace {

constexpr std::string_view STORAGE_KEY = "mapgen";

}  // namespace

std::optional<MapgenParams> load_mapgen_params(Storage& storage) {
  const auto bytes = storage.load(Storage::NamedTable::world, STORAGE_KEY);
  if (!bytes) return {};
  ByteReader in(*bytes, "The world's record of its generator");
  // Braced initializers run from left to right, so these reads follow the order of the writes in
  // store_mapgen_params.
  MapgenParams params = {.mgname = std::string(in.text()), .seed = in.number(), .water_level = to_int(in.real())};
  in.finish();
  return params;
}

void store_mapgen_params(Storage& storage, const MapgenParams& params) {
  ByteWriter out;
  out.text(params.mgname);
  out.number(params.seed);
  out.real(params.water_level);
  storage.store(Storage::NamedTable::world, STORAGE_KEY, out.bytes());
}

}  // namespace loam::headless
