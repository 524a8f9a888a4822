/*
 * Keeps each body in a linked list for its cell, and the cells in sectors, one per block. A bit
 * per cell tells which lists are not empty, so a search masks whole layers and visits only filled
 * cells before it measures distances. Sectors are created by insert when needed and dropped by
 * refresh, which must run at the start of a step to renew what they have copied from the map. The
 * index points into the map of sectors, so both have to change together.
 */
#include "engine/headless/objects/object_grid.h"

#include <algorithm>
#include <bit>

#include "engine/headless/map/voxel_map.h"

namespace loam::headless {
namespace {

constexpr int SIDE = Sector::SIDE;
constexpr int LAYER_CELLS = SIDE * SIDE;

// The shifts round down, also below zero: node y -1 is in cell -1, which is in block -1 and, by
// the mask below, in layer 1.
BlockPos block_of_cell(NodePos cell) { return {cell.x >> 3, cell.y >> 1, cell.z >> 3}; }
int layer_of(NodePos cell) { return cell.y & (Sector::LAYERS - 1); }
// Cells with the same z fill one byte of the layer's bits. The cell at x 3, z 2 has bit 2 * 8 + 3
// = 19.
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
  void collect(const Sector& sector, ObjectList& found) const {
    constexpr std::uint64_t EVERY_ROW = 0x0101010101010101;
    const NodePos origin = {sector.block.x * SIDE, sector.block.y * Sector::LAYERS, sector.block.z * SIDE};
    const NodePos min = min_cell - origin, max = max_cell - origin;
    // The multiplication copies one row's bits into all eight bytes. For x from 2 to 4 the row is
    // 0x1C, and each byte becomes 0x1C. With z from 1 to 2, `rows` keeps bits 8 to 23 of that.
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

Sector& ObjectGrid::find_or_add(BlockPos block) {
  if (Sector* known = index_.find(block)) return *known;
  // Nodes of a std::map stay where they are when others come or go, so the index and the bodies
  // may keep pointers to sectors.
  Sector& sector = sectors_[block];
  sector.block = block;
  sector.active = map_.is_active(block);
  sector.revision = revision_around(block);
  index_.set(block, &sector);
  return sector;
}

std::uint64_t ObjectGrid::revision_around(BlockPos block) const {
  // A change or a load raises the newest revision; an unloading lowers the count.
  constexpr std::uint64_t MORE_THAN_ANY_COUNT = 32;
  std::uint64_t newest = 0, loaded = 0;
  BlockArea::around(block, 1).for_each([&](BlockPos neighbour) {
    const std::uint64_t revision = map_.revision(neighbour);
    newest = std::max(newest, revision);
    loaded += revision != 0;
  });
  // The block and its neighbours are at most 27, so the count fits below 32. With newest 10 and 27
  // loaded this gives 347; if one that is not the newest unloads, it gives 346.
  return newest * MORE_THAN_ANY_COUNT + loaded;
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
  ++revision_;
}

void ObjectGrid::erase(Body& body) {
  // A null sector also marks the body as removed, so a mere change of cell must be followed by
  // insert.
  Sector& sector = *std::exchange(body.sector, nullptr);
  // The list is found by the stored cell, because ObjectGrid::move has already overwritten the
  // position.
  Body*& first = first_in_cell(sector, body.cell);
  (body.previous_in_cell ? body.previous_in_cell->next_in_cell : first) = body.next_in_cell;
  if (body.next_in_cell) body.next_in_cell->previous_in_cell = body.previous_in_cell;
  if (!first) sector.filled[layer_of(body.cell)] &= ~(std::uint64_t{1} << place_in_layer(body.cell));
  --sector.population;
  ++revision_;
}

ObjectList ObjectGrid::inside_radius(Vec3 centre, double radius) const {
  ObjectList found;
  // Written this way round, the test also turns away a radius that is NaN.
  if (!(radius >= 0) || !centre.is_finite()) return found;

  const Search search = {centre, radius * radius, cell_of(vector::subtract(centre, radius)),
                         cell_of(vector::add(centre, radius))};
  const BlockArea reach = {block_of_cell(search.min_cell), block_of_cell(search.max_cell)};
  const auto collect = [&](BlockPos block) {
    if (const Sector* sector = index_.find(block)) search.collect(*sector, found);
  };
  // Asking the index is several times cheaper than walking to the next sector.
  constexpr int LOOKUPS_PER_SECTOR = 8;
  if (reach.min == reach.max) {
    collect(reach.min);
  } else if (reach.volume() <= std::ssize(sectors_) * LOOKUPS_PER_SECTOR) {
    // With 100 sectors, up to 800 blocks are looked up one by one; beyond that, walking the
    // sectors is cheaper.
    reach.for_each(collect);
  } else {
    for (const auto& [block, sector] : sectors_)
      if (reach.contains(block)) search.collect(sector, found);
  }
  return found;
}

int ObjectGrid::count_in(BlockPos block) const {
  const Sector* sector = index_.find(block);
  return sector ? sector->population : 0;
}

void ObjectGrid::refresh() {
  // Each revision_around asks for a whole neighbourhood, so it is skipped while the map as a whole
  // is unchanged.
  const bool map_changed = std::exchange(map_revision_, map_.revision()) != map_.revision();
  for (auto entry = sectors_.begin(); entry != sectors_.end();) {
    Sector& sector = entry->second;
    if (sector.population > 0) {
      sector.active = map_.is_active(sector.block);
      sector.cells = map_.cells_of(sector.block);
      if (map_changed) sector.revision = revision_around(sector.block);
      ++entry;
      continue;
    }
    // Comes first, since the next line destroys the sector whose position is read here. No body
    // points to it any more, as its population is 0.
    index_.erase(sector.block);
    entry = sectors_.erase(entry);
  }
}

}  // namespace loam::headless
