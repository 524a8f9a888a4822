/*
 * Changes single nodes in loaded blocks and can take recorded changes back. Setting a node runs
 * the old node's destructor, strips metadata and timer into the record, writes the cell and then
 * runs the new node's constructor; swapping just records and writes. Both end in the same write,
 * which tells light and liquids. Reverting uses that write too, but fetches blocks that are not
 * loaded, runs no hooks and adds nothing to the log.
 */
#include "engine/headless/map/node_editor.h"

#include <algorithm>
#include <map>

#include "engine/headless/items/content_registry.h"
#include "support/position_text.h"

namespace loam::headless {
namespace {

Cell cell_in(const Block& block, NodePos pos) { return block.cells[index_in_block(pos)]; }

/// Whether such a node fills a hole without anyone placing it: by flowing or falling in, or as air.
bool comes_by_itself(const ItemDefinition& node) {
  // If stone was dug away and water has flowed in since, the record expects air and finds water;
  // this lets the stone come back all the same.
  return node.name == "air" || node.liquidtype != LiquidType::none || node.groups.value("falling_node") != 0;
}

// Gives null when the node has neither metadata nor timer, and then leaves the block's unsaved
// mark as it was.
std::unique_ptr<NodeBelongings> take_belongings(Block& block, NodePos pos) {
  auto metadata = block.metadata.extract(index_in_block(pos));
  const auto timer = block.timers.extract(index_in_block(pos));
  if (!metadata && !timer) return nullptr;

  block.unsaved = true;
  auto belongings = std::make_unique<NodeBelongings>();
  if (metadata) belongings->metadata = std::move(metadata.mapped());
  if (timer) belongings->timer = timer.mapped();
  return belongings;
}

void hand_over(NodePos pos, const Inventory& inventory, MapSurroundings& surroundings) {
  for (const auto& [name, list] : inventory)
    for (const ItemStack& stack : list.stacks)
      if (!stack.empty()) surroundings.on_stack_displaced(pos, stack);
}

}  // namespace

bool NodeEditor::set(NodePos pos, Cell cell) {
  if (!block_to_change(pos, cell)) return false;
  run_on_destruct(pos);
  // Looked up again, as the hook may have changed what is loaded. The old cell is read after the
  // hook for the same reason: it may have altered this very node.
  Block* block = block_to_change(pos, cell);
  if (!block) return false;

  NodeChange change{.pos = pos, .before = cell_in(*block, pos), .after = cell};
  change.cleared = take_belongings(*block, pos);
  log_.record(std::move(change));
  write(*block, pos, cell);
  const ItemDefinition& node = content_.definition(cell.id);
  // Runs last, so that the hook finds its node in place, and changes it makes itself are recorded
  // after this one.
  if (node.on_construct) blame_.run_as(node.mod_origin, node.on_construct, pos);
  return true;
}

bool NodeEditor::swap(NodePos pos, Cell cell) {
  Block* block = block_to_change(pos, cell);
  if (!block) return false;
  NodeChange change{.pos = pos, .before = cell_in(*block, pos), .after = cell, .swapped = true};
  // The fields are copied just for the record, so the copy is spared while nothing is being
  // recorded.
  if (const NodeMetadata* metadata = log_.is_recording() ? lookup(block->metadata, index_in_block(pos)) : nullptr)
    change.fields = std::make_unique<Fields>(metadata->fields);
  log_.record(std::move(change));
  write(*block, pos, cell);
  return true;
}

Block* NodeEditor::block_to_change(NodePos pos, Cell cell) const {
  return cell.id != CONTENT_IGNORE && in_map(pos) ? blocks_.find(block_of(pos)) : nullptr;
}

void NodeEditor::run_on_destruct(NodePos pos) {
  // Two halves of a thing may remove each other; each hook runs once.
  const ItemDefinition& node = content_.definition(blocks_.cell_at(pos).id);
  // If removing one half removes the other, whose hook removes the first again, that inner call
  // finds the first position listed here and skips its hook, but still writes the node. This ends
  // the recursion.
  if (!node.on_destruct || std::ranges::count(destructing_, pos) > 0) return;
  destructing_.push_back(pos);
  try {
    blame_.run_as(node.mod_origin, node.on_destruct, pos);
  } catch (...) {
    // Nested hooks have taken their own entries off by now, so the last one is this position, also
    // when the hook threw. A leftover entry would keep this position's hook from ever running
    // again.
    destructing_.pop_back();
    throw;
  }
  destructing_.pop_back();
}

void NodeEditor::write(Block& block, NodePos pos, Cell cell) {
  const Cell before = cell_in(block, pos);
  // Setting a node to the cell it already has still clears its belongings and runs its hooks, but
  // does not bother light and liquids.
  if (cell == before) return;
  // The cell is written first, so that light and liquids find the new one in the map; the old one
  // they can get just as an argument.
  blocks_.set_cell(block, index_in_block(pos), cell);
  light_.on_node_changed(block, pos, before, cell);
  liquids_.on_node_changed(pos, before);
}

RevertResult NodeEditor::revert(std::vector<NodeChange> changes, MapSurroundings& surroundings) {
  RevertResult result = {.success = true};
  // Only the first at each place: any later one was itself brought back from the record.
  std::map<NodePos, Inventory> displaced;
  for (NodeChange& change : changes) {
    const NodePos pos = change.pos;
    const bool swapped = change.swapped;
    const ItemDefinition& found = content_.definition(blocks_.fetch_cell(pos).id);
    const ItemDefinition& expected = content_.definition(change.after.id);
    const std::string subject =
        concat(pos_to_string(pos), " ", expected.name, " -> ", content_.definition(change.before.id).name);

    // What has been built there since is not overwritten, and a node that was only swapped does not return once gone.
    if (&found == &expected || (!swapped && comes_by_itself(found))) {
      Inventory replaced = restore(std::move(change));
      // An empty inventory is entered too, and blocks later ones. Take chest -> dirt, then air ->
      // chest, at one place: the first step replaces dirt and enters nothing of worth, the second
      // replaces a chest refilled from the record, whose stacks must not be handed out.
      if (!swapped) displaced.try_emplace(pos, std::move(replaced));
      result.log.push_back(concat("Reverted ", subject));
    } else {
      result.success = false;
      result.log.push_back(concat("Could not revert ", subject, ": it is ", found.name, " now"));
    }
  }
  // Handed over after all the writing, so that whatever the receiver does cannot disturb changes
  // still to be taken back.
  for (const auto& [pos, inventory] : displaced) hand_over(pos, inventory, surroundings);
  if (changes.empty()) result.log.push_back("Nothing to revert.");
  return result;
}

Inventory NodeEditor::restore(NodeChange change) {
  Block& block = *blocks_.fetch_holding(change.pos);
  write(block, change.pos, change.before);
  if (change.fields) {
    // Marked here as well, since the write above does nothing when the cell is already the old
    // one.
    block.unsaved = true;
    block.metadata[index_in_block(change.pos)].fields = std::move(*change.fields);
  }
  if (change.swapped) return {};

  // What the present node holds is taken out before the recorded belongings go in, so the two
  // never mix.
  const auto replaced = take_belongings(block, change.pos);
  if (change.cleared) {
    block.unsaved = true;
    block.metadata[index_in_block(change.pos)] = std::move(change.cleared->metadata);
    if (change.cleared->timer) block.timers[index_in_block(change.pos)] = *change.cleared->timer;
  }
  return replaced ? std::move(replaced->metadata.inventory) : Inventory();
}

}  // namespace loam::headless
