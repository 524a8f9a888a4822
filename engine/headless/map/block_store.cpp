/*
 * Finds a block in memory, in the storage or by generating it, and writes it back if it was
 * changed. `blocks_` owns the blocks, and `loaded_` points at those among them that find() may
 * show. Map entries do not move, so these pointers last until drop() removes both. Loading a
 * block, changing a cell or dropping a loaded block raises the revision.
 */
#include "engine/headless/map/block_store.h"

#include <cstring>

#include "engine/headless/map/block_encoding.h"
#include "engine/headless/mapgen/generator.h"
#include "engine/headless/storage/compression.h"
#include "engine/headless/storage/storage.h"
#include "support/step_time.h"

namespace loam::headless {
namespace {

constexpr auto NODES = Storage::BlockTable::nodes;
constexpr auto VISITS = Storage::BlockTable::visits;

/// The edge of the map runs through the outermost blocks.
void blank_beyond_edge(BlockPos pos, Cells& cells) {
  // The block and the map are both boxes, so two opposite corners inside mean that every node is
  // inside.
  if (in_map(pos.min_node()) && in_map(pos.max_node())) return;
  for (int index = 0; index < BLOCK_VOLUME; ++index)
    if (!in_map(node_in_block(pos, index))) cells[index] = {CONTENT_IGNORE};
}

}  // namespace

Block* BlockStore::fetch_unloaded(BlockPos pos) {
  if (Block* held = lookup(blocks_, pos)) return held;
  if (!generator_ || !MAP_BLOCKS.contains(pos)) return nullptr;

  Block block = read(pos);
  // Both copies start equal, so write() stores the visit only after it has changed.
  if (const auto bytes = storage_.load(VISITS, pos)) block.visit = block.saved_visit = decode_visit(*bytes, pos);
  // Fetching a held block again does not extend this time, but load() does.
  block.expiry = clock_ + UNLOAD_SECONDS;
  return &blocks_.emplace(pos, std::move(block)).first->second;
}

const Block* BlockStore::fetch_existing(NodePos pos) {
  const BlockPos block = block_of(pos);
  // The storage is asked last, as the two lookups in memory cost less. Nothing is generated for a
  // block found in none of them.
  const bool exists = find(block) || blocks_.contains(block) || storage_.load(NODES, block);
  return exists ? fetch_holding(pos) : nullptr;
}

Block BlockStore::read(BlockPos pos) {
  const auto packed = storage_.load(NODES, pos);
  if (!packed) return {pos, generate(pos)};

  // What fails its checksum is refused like any other damage: no block is empty.
  DecodedBlock decoded = decode_block(decompress(*packed).value_or(""), pos, content_);
  Block block(pos, share_if_uniform(decoded.cells));
  static_cast<NodeAttachments&>(block) = std::move(decoded.attachments);
  return block;
}

BlockCells BlockStore::generate(BlockPos pos) {
  Cells cells;
  generator_->generate(pos, cells);
  blank_beyond_edge(pos, cells);
  return share_if_uniform(cells);
}

BlockCells BlockStore::share_if_uniform(const Cells& cells) {
  static_assert(std::has_unique_object_representations_v<Cell>);
  const ContentId id = cells[0].id;
  // Comparing the array with itself shifted by one cell sets each cell against the next, so a
  // match means all are alike. The bytes can stand for the values because Cell has no padding, as
  // asserted. Both parameters must be 0, because `uniform_` is keyed by the id alone.
  const bool uniform = cells[0] == Cell{id} && std::memcmp(&cells[0], &cells[1], sizeof cells - sizeof(Cell)) == 0;
  return uniform ? uniform_.try_emplace(id, cells).first->second : BlockCells(cells);
}

std::set<int> BlockStore::changed_heights(int block_x, int block_z) const {
  std::set<int> heights;
  const BlockPos bottom = {block_x, MAP_BLOCKS.min.y, block_z}, top = {block_x, MAP_BLOCKS.max.y, block_z};
  for (const BlockPos pos : storage_.list(NODES, bottom, top)) heights.insert(pos.y);
  // Positions sort by x, then y, then z, so the range also passes other columns: (2,0,9) lies
  // between (2,-5,7) and (2,5,7).
  for (auto entry = blocks_.lower_bound(bottom); entry != blocks_.end() && entry->first <= top; ++entry)
    if (entry->first.z == block_z && entry->second.unsaved) heights.insert(entry->first.y);
  return heights;
}

void BlockStore::load(Block& block) {
  block.expiry = clock_ + UNLOAD_SECONDS;
  if (block.loaded) return;
  block.loaded = true;
  block.revision = ++revision_;
  loaded_.set(block.pos, &block);
}

void BlockStore::set_cell(Block& block, int index, Cell cell) {
  block.cells.set(index, cell);
  block.unsaved = true;
  block.revision = ++revision_;
}

std::vector<BlockPos> BlockStore::erase(BlockArea area) {
  for (const auto table : {NODES, VISITS})
    for (const BlockPos pos : storage_.list(table, area.min, area.max)) storage_.erase(table, pos);

  std::vector<BlockPos> renewed;
  for (auto entry = blocks_.begin(); entry != blocks_.end();) {
    auto& [pos, block] = *entry;
    if (area.contains(pos) && !block.active) {
      // Dropped without write(), or the forgotten changes would return to the storage.
      entry = drop(entry);
      continue;
    }
    if (area.contains(pos)) {
      // Assigning in place keeps the block's address, so pointers to it stay good.
      block = Block(pos, generate(pos));
      block.active = true;
      load(block);
      renewed.push_back(pos);
    }
    ++entry;
  }
  return renewed;
}

void BlockStore::step(double dtime) {
  clock_ += dtime;
  const double now = clock_ + TIME_TOLERANCE;
  if (now < next_expiry_) return;

  // The next scan is at most UNLOAD_SECONDS away, and sooner if an inactive block expires first:
  // after a scan at 100, a block that expires at 112 brings it forward from 130 to 112.
  next_expiry_ = clock_ + UNLOAD_SECONDS;
  for (auto entry = blocks_.begin(); entry != blocks_.end();) {
    Block& block = entry->second;
    if (!block.active && block.expiry <= now) {
      write(block);
      entry = drop(entry);
      continue;
    }
    if (!block.active) next_expiry_ = std::min(next_expiry_, block.expiry);
    ++entry;
  }
}

void BlockStore::save() {
  for (auto& [pos, block] : blocks_) write(block);
}

void BlockStore::write(Block& block) {
  // The flag is cleared only after the store, so an exception on the way leaves the block marked
  // as unsaved.
  if (block.unsaved) storage_.store(NODES, block.pos, compress(encode_block(block, content_)));
  block.unsaved = false;
  if (block.visit && block.visit != block.saved_visit) storage_.store(VISITS, block.pos, encode_visit(*block.visit));
  block.saved_visit = block.visit;
}

BlockStore::Blocks::iterator BlockStore::drop(Blocks::iterator entry) {
  if (entry->second.loaded) ++revision_;
  loaded_.erase(entry->first);
  return blocks_.erase(entry);
}

}  // namespace loam::headless
