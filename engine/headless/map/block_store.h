// The blocks in memory: brought in from the storage or the generator, written back, and dropped when left alone.
//
// A block leaves memory only in step() and erase(), and never while it is active.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/headless/map/block.h"
#include "engine/headless/map/position_table.h"

namespace loam::headless {

class ContentRegistry;
class Generator;
class Storage;

class BlockStore {
 public:
  static constexpr double UNLOAD_SECONDS = 30;

  BlockStore(ContentRegistry& content, Storage& storage) : content_(content), storage_(storage) {}

  /// Until it has a generator, the store holds nothing.
  void start(Generator& generator) { generator_ = &generator; }

  /// Null unless the block is loaded.
  Block* find(BlockPos pos) const { return loaded_.find(pos); }
  Cell cell_at(NodePos pos) const {
    const Block* block = find(block_of(pos));
    return block ? block->cells[index_in_block(pos)] : Cell{CONTENT_IGNORE};
  }
  /// The cost goes by the size of the area or by the blocks in memory, whichever is less.
  template <class Visitor>
  void for_each_loaded(BlockArea area, const Visitor& visit) const;
  /// Those in memory, loaded or not.
  template <class Visitor>
  void for_each_held(BlockArea area, const Visitor& visit) {
    for (auto& [pos, block] : blocks_)
      if (area.contains(pos)) visit(block);
  }

  /// The block whether it is loaded or not, which stays as it is. Null outside the map. Throws StorageError.
  Block* fetch(BlockPos pos) {
    Block* block = find(pos);
    return block ? block : fetch_unloaded(pos);
  }
  Block* fetch_holding(NodePos pos) { return in_map(pos) ? fetch(block_of(pos)) : nullptr; }
  Cell fetch_cell(NodePos pos) {
    const Block* block = fetch(block_of(pos));
    return block ? block->cells[index_in_block(pos)] : Cell{CONTENT_IGNORE};
  }
  /// For reading attachments: null also where the block would have to be generated, and so has none.
  const Block* fetch_existing(NodePos pos);
  /// The y of each block at this x and z that may differ from the generated land.
  std::set<int> changed_heights(int block_x, int block_z) const;

  /// Shows a fetched block to the rules, and keeps it for UNLOAD_SECONDS from now.
  void load(Block& block);
  void set_cell(Block& block, int index, Cell cell);
  std::uint64_t revision() const { return revision_; }

  /// Forgets all that was ever stored or changed in an area. Its active blocks stay, as if just generated; gives those.
  std::vector<BlockPos> erase(BlockArea area);
  void step(double dtime);
  void save();

 private:
  using Blocks = std::map<BlockPos, Block>;

  Block* fetch_unloaded(BlockPos pos);
  Block read(BlockPos pos);
  BlockCells generate(BlockPos pos);
  BlockCells share_if_uniform(const Cells& cells);
  void write(Block& block);
  Blocks::iterator drop(Blocks::iterator entry);

  ContentRegistry& content_;
  Storage& storage_;
  Generator* generator_ = nullptr;

  Blocks blocks_;
  PositionTable<BlockPos, Block*> loaded_{1024};
  /// By kind: the cells that all blocks of nothing else share.
  std::map<ContentId, BlockCells> uniform_;
  std::uint64_t revision_ = 0;
  double clock_ = 0;
  double next_expiry_ = UNLOAD_SECONDS;
};

template <class Visitor>
void BlockStore::for_each_loaded(BlockArea area, const Visitor& visit) const {
  if (area.volume() <= std::ssize(blocks_)) {
    area.for_each([&](BlockPos pos) {
      if (const Block* block = find(pos)) visit(*block);
    });
    return;
  }
  for (const auto& [pos, block] : blocks_)
    if (block.loaded && area.contains(pos)) visit(block);
}

}  // namespace loam::headless
