/*
 * Moves liquids in beats, by asking what each yielding cell should hold given its neighbours. A
 * change to a node makes unsettle() compare the cells around it with settled(), and those that
 * differ get a countdown in their block's `unsettled` map. step() runs the countdowns of active
 * blocks, asks settled() again for those that ran out, and applies the results through the map.
 * Levels run from 7 at a source's side down to the lowest that the liquid's range allows.
 */
#include "engine/headless/map/liquids.h"

#include <algorithm>

#include "engine/headless/items/content_registry.h"
#include "support/step_time.h"

namespace loam::headless {
namespace {

/// A liquid advances one node in as many beats as its viscosity.
constexpr double BEAT_SECONDS = 0.25;
constexpr int TOP_LEVEL = 7;
constexpr int SOURCES_TO_RENEW = 2;

constexpr NodePos UP = {0, 1, 0};
constexpr NodePos INLETS[] = {UP, SIDE_NEIGHBOURS[0], SIDE_NEIGHBOURS[1], SIDE_NEIGHBOURS[2], SIDE_NEIGHBOURS[3]};

// The top level is also the mask for the low three bits, so a `param2` of 13 means level 5.
int level_of(Cell cell) { return cell.param2 & TOP_LEVEL; }

}  // namespace

Liquids::Kind Liquids::kind_of(ContentId id) {
  if (!content_.traits(id).liquid) return {};
  // Descriptions are made on first use and kept by id. They are returned by value, since a later
  // resize may move the stored ones.
  if (id >= kinds_.size()) kinds_.resize(id + 1);
  if (!kinds_[id]) kinds_[id] = describe(content_.definition(id));
  return *kinds_[id];
}

Liquids::Kind Liquids::describe(const ItemDefinition& node) {
  const auto id_of = [&](const std::string& name, LiquidType type) {
    // A name that is unknown or belongs to another type of node gives CONTENT_IGNORE, which
    // inflow() and renewed_source() take as having no such form.
    const ItemDefinition* found = content_.find_item(name);
    return found && found->liquidtype == type ? content_.node(name).id : CONTENT_IGNORE;
  };
  // A range of 3 makes the lowest level 8 - 3 = 5, so the liquid flows at 7, 6 and 5. A range of 0
  // gives 8, above the top level, and nothing flows. A viscosity below 1 still takes one beat.
  return {
      .is_source = node.liquidtype == LiquidType::source,
      .is_flowing = node.liquidtype == LiquidType::flowing,
      .source = id_of(node.liquid_alternative_source, LiquidType::source),
      .flowing = id_of(node.liquid_alternative_flowing, LiquidType::flowing),
      .renewable = node.liquid_renewable,
      .lowest_level = TOP_LEVEL + 1 - std::clamp(node.liquid_range, 0, TOP_LEVEL + 1),
      .beats = std::max(node.liquid_viscosity, 1),
  };
}

bool Liquids::gives_way(ContentId id) {
  const NodeTraits node = content_.traits(id);
  // A source holds its cell against any inflow, while flowing liquid may be replaced.
  return node.liquid ? kind_of(id).is_flowing : id == CONTENT_AIR || node.floodable;
}

void Liquids::on_node_changed(NodePos pos, Cell before) {
  const auto is_liquid = [&](NodePos offset) { return content_.traits(blocks_.cell_at(pos + offset).id).liquid; };
  if (!content_.traits(before.id).liquid && !is_liquid({}) && std::ranges::none_of(FACE_NEIGHBOURS, is_liquid)) return;

  unsettle(pos);
  for (const NodePos side : FACE_NEIGHBOURS) unsettle(pos + side);
  // Whether the liquid above spreads or falls depends on this node.
  if (is_liquid(UP))
    for (const NodePos side : SIDE_NEIGHBOURS) unsettle(pos + UP + side);
}

void Liquids::unsettle(NodePos pos) {
  const Cell cell = blocks_.fetch_cell(pos);
  if (!gives_way(cell.id)) return;
  const Cell target = settled(pos, cell);
  if (target == cell) return;

  Block& block = *blocks_.fetch_holding(pos);
  // The liquid that moves in sets the pace, or the old one when the cell dries up.
  const int beats = kind_of(target.id == CONTENT_AIR ? cell.id : target.id).beats;
  // An existing countdown can only get shorter: 5 left and a new 2 give 2, while 1 left stays 1.
  int& left = block.unsettled.try_emplace(index_in_block(pos), beats).first->second;
  left = std::min(left, beats);
  block.unsaved = true;
}

void Liquids::step(std::span<Block* const> active, double dtime) {
  if (!has_elapsed(since_beat_, dtime, BEAT_SECONDS - TIME_TOLERANCE)) return;

  // All is planned before anything changes, so that no direction is faster than another.
  changes_.clear();
  for (Block* block : active) plan_changes(*block);
  for (const Change& change : changes_) apply(change);
}

void Liquids::plan_changes(Block& block) {
  for (auto entry = block.unsettled.begin(); entry != block.unsettled.end();) {
    block.unsaved = true;
    if (--entry->second > 0) {
      ++entry;
      continue;
    }
    const NodePos pos = node_in_block(block.pos, entry->first);
    const Cell cell = block.cells[entry->first];
    // The target is worked out anew, because the neighbours may have changed during the countdown.
    // A cell that no longer gives way just loses its entry.
    if (gives_way(cell.id)) changes_.push_back({pos, cell, settled(pos, cell)});
    entry = block.unsettled.erase(entry);
  }
}

/// What belongs in a cell that gives way, by the cells around it.
Cell Liquids::settled(NodePos pos, Cell cell) {
  if (const std::optional<Cell> source = renewed_source(pos)) return *source;

  // A liquid keeps its cell against another for as long as it is fed.
  const auto strength = [&](Cell flow) { return std::pair(flow.id == cell.id, flow.param2); };
  std::optional<Cell> strongest;
  for (const NodePos side : INLETS) {
    const std::optional<Cell> flow = inflow(pos, side);
    // The pair compares kind before level, so the cell's own liquid at level 2 beats another at 6.
    // On a tie the earlier inlet stays, and the one above comes first.
    if (flow && (!strongest || strength(*flow) > strength(*strongest))) strongest = flow;
  }
  // Flowing liquid that nothing feeds dries up to air, while air and floodable nodes stay as they
  // are.
  return strongest.value_or(kind_of(cell.id).is_flowing ? Cell{CONTENT_AIR} : cell);
}

std::optional<Cell> Liquids::renewed_source(NodePos pos) {
  for (const NodePos side : SIDE_NEIGHBOURS) {
    const ContentId id = blocks_.fetch_cell(pos + side).id;
    const Kind kind = kind_of(id);
    if (!kind.is_source || !kind.renewable || kind.source == CONTENT_IGNORE) continue;
    const auto is_alike = [&](NodePos other) { return blocks_.fetch_cell(pos + other).id == id; };
    // Two like sources at the sides make a third between them, but only over a node that does not
    // give way. A source below counts as such a node.
    if (std::ranges::count_if(SIDE_NEIGHBOURS, is_alike) >= SOURCES_TO_RENEW &&
        !gives_way(blocks_.fetch_cell(pos.below()).id))
      return Cell{kind.source};
  }
  return {};
}

std::optional<Cell> Liquids::inflow(NodePos pos, NodePos side) {
  const Cell from = blocks_.fetch_cell(pos + side);
  const Kind kind = kind_of(from.id);
  if (kind.flowing == CONTENT_IGNORE) return {};

  // Liquid from above, or from a source at the side, arrives at the full level. Flowing sideways
  // costs one level, so 6 gives 5, and level 0 gives -1, which is below every lowest level.
  int level = TOP_LEVEL;
  if (kind.is_flowing && side != UP) {
    // Only what lies on firm ground spreads; the rest falls, or joins its own kind below.
    const ContentId ground = blocks_.fetch_cell((pos + side).below()).id;
    // A different liquid underneath counts as firm ground, so the flow spreads over it.
    if (content_.traits(ground).liquid ? kind_of(ground).flowing == kind.flowing : gives_way(ground)) return {};
    level = level_of(from) - 1;
  }
  if (level < kind.lowest_level) return {};
  return Cell{.id = kind.flowing, .param2 = static_cast<std::uint8_t>(level)};
}

void Liquids::apply(const Change& change) {
  // The hook of a flooded node may have changed the map meanwhile.
  if (change.after == change.before || blocks_.cell_at(change.pos) != change.before) return;
  // This is a change of level within one liquid, such as 6 to 5; a change of kind goes through
  // set_node().
  if (change.after.id == change.before.id)
    map_.swap_node(change.pos, content_.node(change.after));
  else
    map_.set_node(change.pos, content_.node(change.after));
}

}  // namespace loam::headless
