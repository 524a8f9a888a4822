/*
 * Turns blocks, visits and node changes into bytes and back. Each writer has a reader that takes
 * the same values in the same order, and nothing written here labels a field, so the two must
 * change together. An optional part follows a 0 or 1 that tells whether it is there. The numbers
 * read back carry upper bounds wherever they serve as an index, a run length or a flag.
 */
#include "engine/headless/map/block_encoding.h"

#include <algorithm>
#include <climits>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/storage/byte_stream.h"
#include "support/position_text.h"

namespace loam::headless {
namespace {

ByteReader reader_for(std::string_view bytes, BlockPos pos) {
  return {bytes, concat("The saved block (", pos.x, ",", pos.y, ",", pos.z, ")")};
}

// The first parameter takes the high byte: 2 and 5 give 2 * 256 + 5 = 517, which cell_with()
// splits again.
std::uint64_t params_of(Cell cell) { return cell.param1 << 8 | cell.param2; }

Cell cell_with(ContentId id, std::uint64_t params) {
  return {id, static_cast<std::uint8_t>(params >> 8), static_cast<std::uint8_t>(params)};
}

/// The names, then runs of like cells.
void write_cells(ByteWriter& out, const BlockCells& cells, const ContentRegistry& content) {
  // A node's number in the runs is its place in this list, not its ContentId, so the names must go
  // out in the same order as the lookup below uses.
  const auto kinds = cells.kinds();
  out.number(kinds.size());
  for (const auto kind : kinds) out.text(content.definition(kind.id).name);

  for (int start = 0, end = 0; start < BLOCK_VOLUME; start = end) {
    const Cell cell = cells[start];
    while (end < BLOCK_VOLUME && cells[end] == cell) ++end;
    // A run holds at least one cell, so its length goes out less one: a block of like cells writes
    // 4095.
    out.number(end - start - 1);
    out.number(std::ranges::find(kinds, cell.id, &BlockCells::Kind::id) - kinds.begin());
    out.number(params_of(cell));
  }
}

void read_cells(ByteReader& in, Cells& cells, ContentRegistry& content) {
  const std::size_t kinds = in.number(BLOCK_VOLUME);
  // With no kinds, the bound `kinds - 1` below would wrap round to a huge number and `ids` would
  // have nothing to index.
  in.require(kinds > 0);
  std::vector<ContentId> ids(kinds);
  for (ContentId& id : ids) id = content.node(in.text()).id;

  for (auto next = cells.begin(); next != cells.end();) {
    // The bound is what is left of the block, less one, so that a run cannot pass the end. With 96
    // cells left the largest number is 95, a run of 96.
    const auto length = in.number(cells.end() - next - 1) + 1;
    const ContentId id = ids[in.number(kinds - 1)];
    // No count of runs is stored: filling moves `next` past the run, and reading ends when the
    // block is full.
    next = std::fill_n(next, length, cell_with(id, in.number(UINT16_MAX)));
  }
}

void write_cell(ByteWriter& out, Cell cell, const ContentRegistry& content) {
  out.text(content.definition(cell.id).name);
  out.number(params_of(cell));
}

Cell read_cell(ByteReader& in, ContentRegistry& content) {
  const ContentId id = content.node(in.text()).id;
  return cell_with(id, in.number(UINT16_MAX));
}

void write_fields(ByteWriter& out, const Fields& fields) {
  out.number(fields.size());
  for (const auto& [key, value] : fields) {
    out.text(key);
    out.text(value);
  }
}

Fields read_fields(ByteReader& in) {
  Fields fields;
  for (auto left = in.count(); left > 0; --left) {
    // The key needs a statement of its own, because an assignment evaluates its right side first
    // and would read the value before the key. Of two equal keys the later value stays.
    std::string& value = fields[std::string(in.text())];
    value = in.text();
  }
  return fields;
}

void write_metadata(ByteWriter& out, const NodeMetadata& metadata) {
  write_fields(out, metadata.fields);
  out.number(metadata.inventory.size());
  for (const auto& [name, list] : metadata.inventory) {
    out.text(name);
    // A negative width is written as 0, since the reader takes only 0 to INT_MAX.
    out.number(std::max(list.width, 0));
    out.number(list.stacks.size());
    for (const ItemStack& stack : list.stacks) out.text(stack.to_string());
  }
}

NodeMetadata read_metadata(ByteReader& in, const Content& content) {
  NodeMetadata metadata{.fields = read_fields(in)};
  for (auto lists = in.count(); lists > 0; --lists) {
    InventoryList& list = metadata.inventory[std::string(in.text())];
    list.width = static_cast<int>(in.number(INT_MAX));
    for (auto slots = in.count(); slots > 0; --slots) list.stacks.emplace_back(content, in.text());
  }
  return metadata;
}

void write_timer(ByteWriter& out, NodeTimer timer) {
  out.real(timer.timeout);
  out.real(timer.elapsed);
}

// Braces evaluate from left to right, so the timeout is read before the elapsed time, as it was
// written. The arguments of an ordinary call would have no such order.
NodeTimer read_timer(ByteReader& in) { return {in.real(), in.real()}; }

template <class Value, class Write>
void write_by_node(ByteWriter& out, const std::map<int, Value>& values, const Write& write) {
  out.number(values.size());
  for (const auto& [index, value] : values) {
    out.number(index);
    write(value);
  }
}

template <class Value, class Read>
void read_by_node(ByteReader& in, std::map<int, Value>& values, const Read& read) {
  // A block has 4096 nodes, so there are at most that many entries and the highest index is 4095.
  // If an index comes twice, the later entry replaces the earlier.
  for (auto left = in.number(BLOCK_VOLUME); left > 0; --left) {
    const auto index = static_cast<int>(in.number(BLOCK_VOLUME - 1));
    values[index] = read();
  }
}

}  // namespace

std::string encode_block(const Block& block, const ContentRegistry& content) {
  ByteWriter out;
  write_cells(out, block.cells, content);
  write_by_node(out, block.metadata, [&](const NodeMetadata& metadata) { write_metadata(out, metadata); });
  write_by_node(out, block.timers, [&](NodeTimer timer) { write_timer(out, timer); });
  write_by_node(out, block.unsettled, [&](int beats) { out.number(beats); });
  return out.bytes();
}

DecodedBlock decode_block(std::string_view bytes, BlockPos pos, ContentRegistry& content) {
  ByteReader in = reader_for(bytes, pos);
  DecodedBlock block;
  // The sections follow encode_block(): cells, metadata, timers, then the beats left for unsettled
  // liquids.
  read_cells(in, block.cells, content);
  read_by_node(in, block.attachments.metadata, [&] { return read_metadata(in, content); });
  read_by_node(in, block.attachments.timers, [&] { return read_timer(in); });
  read_by_node(in, block.attachments.unsettled, [&] { return static_cast<int>(in.number(INT_MAX)); });
  in.finish();
  return block;
}

std::string encode_visit(const Visit& visit) {
  ByteWriter out;
  out.number(visit.load_actions_seen);
  out.number(visit.last_active.has_value());
  if (visit.last_active) out.real(*visit.last_active);
  return out.bytes();
}

Visit decode_visit(std::string_view bytes, BlockPos pos) {
  ByteReader in = reader_for(bytes, pos);
  Visit visit = {.load_actions_seen = in.number()};
  if (in.number(1)) visit.last_active = in.real();
  in.finish();
  return visit;
}

std::string encode_change(const NodeChange& change, const ContentRegistry& content) {
  ByteWriter out;
  write_cell(out, change.before, content);
  write_cell(out, change.after, content);
  out.number(change.swapped);
  out.number(change.cleared != nullptr);
  if (change.cleared) {
    write_metadata(out, change.cleared->metadata);
    // The flag for the timer lies inside the cleared part, so it is written and read only when
    // there is one.
    out.number(change.cleared->timer.has_value());
    if (change.cleared->timer) write_timer(out, *change.cleared->timer);
  }
  out.number(change.fields != nullptr);
  if (change.fields) write_fields(out, *change.fields);
  return out.bytes();
}

NodeChange decode_change(std::string_view bytes, NodePos pos, ContentRegistry& content) {
  ByteReader in(bytes, concat("The rollback record's change at ", pos_to_string(pos)));
  NodeChange change{.pos = pos};
  change.before = read_cell(in, content);
  change.after = read_cell(in, content);
  change.swapped = in.number(1) == 1;
  if (in.number(1)) {
    // The metadata is read in full while the object is built, which leaves the reader at the
    // timer's flag.
    change.cleared = std::make_unique<NodeBelongings>(NodeBelongings{.metadata = read_metadata(in, content)});
    if (in.number(1)) change.cleared->timer = read_timer(in);
  }
  if (in.number(1)) change.fields = std::make_unique<Fields>(read_fields(in));
  in.finish();
  return change;
}

}  // namespace loam::headless
