#include "engine/headless/objects/object_grid.h"

#include <algorithm>
#include <bit>

#include "engine/headless/map/voxel_map.h"

namespace loam::headless {
namespace {

constexpr int SIDE = Sector::SIDE;
constexpr int LAYER_CELLS = SIDE * SIDE;

BlockPos block_of_cell(NodePos cell) { return {cell.x >> 3, cell.y >> 2, cell.z >> 3}; }
int layer_of(NodePos cell) { return cell.y & (Sector::LAYERS - 1); }
int place_in_layer(NodePos cell) { return (cell.z & (SIDE - 1)) * SIDE + (cell.x & (SIDE - 1)); }

Body*& first_in_cell(Sector& sector, NodePos cell) {
  return sector.first_in_cell[layer_of(cell) * LAYER_CELLS + place_in_layer(cell)];
}

/// The bits from `first` to `last`, both included.
std::uint64_t bit_range(int first, int last) { return ~std::uint64_t{0} >> (63 - last) & ~std::uint64_t{0} << first; }

}  // namespace

struct ObjectGrid::Search {
  Vec3 centre;
  double radius_squared;
  NodePos min_cell, max_cell;

  /// The sector must overlap the box of cells.
  [[gnu::always_inline]] void collect(const Sector& sector, ObjectList& found) const {
    constexpr std::uint64_t EVERY_ROW = 0x0101010101010101;
    const NodePos origin = {sector.block.x * SIDE, sector.block.y * Sector::LAYERS, sector.block.z * SIDE};
    const NodePos min = min_cell - origin, max = max_cell - origin;
    const std::uint64_t columns = bit_range(std::max(min.x, 0), std::min(max.x, SIDE - 1)) * EVERY_ROW;
    const std::uint64_t rows = bit_range(std::max(min.z, 0) * SIDE, std::min(max.z, SIDE - 1) * SIDE + SIDE - 1);

    for (int layer = std::max(min.y, 0); layer <= std::min(max.y, Sector::LAYERS - 1); ++layer)
      for (std::uint64_t cells = sector.filled[layer] & columns & rows; cells != 0; cells &= cells - 1) {
        const Body* body = sector.first_in_cell[layer * LAYER_CELLS + std::countr_zero(cells)];
        for (; body; body = body->next_in_cell) {
          const Vec3 offset = body->pos - centre;
          if (vector::dot(offset, offset) <= radius_squared) found.push_back(body->object);
        }
      }
  }
};

Sector* ObjectGrid::find(BlockPos block) const {
  Sector* sector = buckets_[bucket_of(block)];
  while (sector && sector->block != block) sector = sector->next_in_bucket;
  return sector;
}

Sector& ObjectGrid::find_or_add(BlockPos block) {
  if (Sector* known = find(block)) return *known;
  Sector& sector = sectors_[block];
  sector.block = block;
  sector.active = map_.is_active(block);
  sector.next_in_bucket = std::exchange(buckets_[bucket_of(block)], &sector);
  return sector;
}

void ObjectGrid::insert(Body& body) {
  body.cell = cell_of(body.pos);
  Sector& sector = find_or_add(block_of_cell(body.cell));
  body.sector = &sector;
  body.previous_in_cell = nullptr;
  body.next_in_cell = std::exchange(first_in_cell(sector, body.cell), &body);
  if (body.next_in_cell) body.next_in_cell->previous_in_cell = &body;
  sector.filled[layer_of(body.cell)] |= std::uint64_t{1} << place_in_layer(body.cell);
  ++sector.population;
}

void ObjectGrid::erase(Body& body) {
  Sector& sector = *std::exchange(body.sector, nullptr);
  Body*& first = first_in_cell(sector, body.cell);
  (body.previous_in_cell ? body.previous_in_cell->next_in_cell : first) = body.next_in_cell;
  if (body.next_in_cell) body.next_in_cell->previous_in_cell = body.previous_in_cell;
  if (!first) sector.filled[layer_of(body.cell)] &= ~(std::uint64_t{1} << place_in_layer(body.cell));
  --sector.population;
}

ObjectList ObjectGrid::inside_radius(Vec3 centre, double radius) const {
  ObjectList found;
  if (!(radius >= 0) || !centre.is_finite()) return found;

  const Search search = {centre, radius * radius, cell_of(vector::subtract(centre, radius)),
                         cell_of(vector::add(centre, radius))};
  const BlockPos min = block_of_cell(search.min_cell), max = block_of_cell(search.max_cell);
  // Asking a bucket is several times cheaper than walking to the next sector.
  constexpr int BUCKETS_PER_SECTOR = 8;
  const std::int64_t in_reach = std::int64_t{max.x - min.x + 1} * (max.y - min.y + 1) * (max.z - min.z + 1);
  if (in_reach > std::ssize(sectors_) * BUCKETS_PER_SECTOR) {
    for (const auto& [block, sector] : sectors_)
      if (block.x >= min.x && block.x <= max.x && block.y >= min.y && block.y <= max.y && block.z >= min.z &&
          block.z <= max.z)
        search.collect(sector, found);
    return found;
  }

  for (int x = min.x; x <= max.x; ++x)
    for (int y = min.y; y <= max.y; ++y)
      for (int z = min.z; z <= max.z; ++z)
        if (const Sector* sector = find({x, y, z})) search.collect(*sector, found);
  return found;
}

int ObjectGrid::count_in(BlockPos block) const {
  const Sector* sector = find(block);
  return sector ? sector->population : 0;
}

void ObjectGrid::refresh() {
  for (auto entry = sectors_.begin(); entry != sectors_.end();) {
    Sector& sector = entry->second;
    if (sector.population > 0) {
      sector.active = map_.is_active(sector.block);
      ++entry;
      continue;
    }
    Sector** link = &buckets_[bucket_of(sector.block)];
    while (*link != &sector) link = &(*link)->next_in_bucket;
    *link = sector.next_in_bucket;
    entry = sectors_.erase(entry);
  }
}

}  // namespace loam::headless
