// The furnace cooks what is in "src" into "dst" and burns what is in "fuel". Its timer runs only while it is alight.
#include <algorithm>

#include "default/contents.h"
#include "default/form_parts.h"
#include "default/sounds.h"
#include "default/spill.h"

namespace loam::base {
namespace {

constexpr NodeTimer TICK = {.timeout = 1};

/// Times are counted whole, so that a fuel of 15 seconds cooks exactly five items of 3.
int milliseconds(double seconds) { return to_int(std::round(seconds * 1000)); }

/// A furnace, for the length of one hook.
class Furnace {
 public:
  Furnace(Core& core, NodePos pos)
      : core_(core),
        pos_(pos),
        meta_(core.map.get_meta(pos)),
        inventory_(meta_.get_inventory()),
        fuel_left_(meta_.get_int("fuel_left_ms")),
        cooked_(meta_.get_int("cooked_ms")) {}

  /// Whether it is still alight afterwards.
  bool run(double seconds) {
    int time_left = milliseconds(seconds);
    while (stay_alight() && time_left > 0) time_left -= burn(std::min(time_left, fuel_left_));

    const bool alight = fuel_left_ > 0;
    meta_.set_int("fuel_left_ms", fuel_left_);
    meta_.set_int("cooked_ms", alight ? cooked_ : 0);
    meta_.set_string("infotext", alight ? "Furnace (burning)" : "Furnace");
    return alight;
  }

 private:
  /// Nothing also when there is no room for the result.
  std::optional<HeatResult> dish() const {
    auto result = core_.content.get_cooking_result(inventory_.get_stack("src", 0));
    return result && inventory_.room_for_item("dst", result->output) ? result : std::nullopt;
  }

  /// New fuel is lit only when there is something to cook.
  bool stay_alight() {
    if (fuel_left_ > 0) return true;
    const auto fuel = dish() ? core_.content.get_fuel_result(inventory_.get_stack("fuel", 0)) : std::nullopt;
    fuel_left_ = fuel ? milliseconds(fuel->time) : 0;
    if (fuel_left_ <= 0) return false;
    use_one("fuel", fuel->replacement);
    return true;
  }

  /// Burns for `time`, or until an item is done. Gives the time that has passed.
  int burn(int time) {
    if (const auto cooking = dish()) {
      const int needed = milliseconds(cooking->time);
      time = std::clamp(needed - cooked_, 0, time);
      cooked_ += time;
      if (cooked_ >= needed) serve(*cooking);
    } else {
      cooked_ = 0;
    }
    fuel_left_ -= time;
    return time;
  }

  void serve(const HeatResult& cooking) {
    inventory_.add_item("dst", cooking.output);
    use_one("src", cooking.replacement);
    cooked_ = 0;
  }

  /// What the item leaves behind takes its slot if that is free, else goes to "dst", else falls out.
  void use_one(std::string_view list, const ItemStack& left_behind) {
    ItemStack stack = inventory_.get_stack(list, 0);
    stack.take_item();
    inventory_.set_stack(list, 0, stack.empty() ? left_behind : stack);
    if (!stack.empty()) spill_stack(core_, pos_.above(), inventory_.add_item("dst", left_behind));
  }

  Core& core_;
  NodePos pos_;
  MetaRef meta_;
  InvRef inventory_;
  int fuel_left_, cooked_;
};

void construct_furnace(Map& map, NodePos pos) {
  const MetaRef meta = map.get_meta(pos);
  meta.set_string("infotext", "Furnace");
  meta.set_string("formspec", concat("size[9,8.75]", EXIT_BUTTON,
                                     "list[current_name;src;2.5,0.5;1,1;]"
                                     "list[current_name;fuel;2.5,2.5;1,1;]"
                                     "list[current_name;dst;5,1;2,2;]",
                                     PLAYER_INVENTORY_ROWS));
  meta.get_inventory().set_size("src", 1);
  meta.get_inventory().set_size("fuel", 1);
  meta.get_inventory().set_size("dst", 4);
}

bool accepts(const Core& core, std::string_view list, const ItemStack& stack) {
  return list == "src" || (list == "fuel" && core.content.get_fuel_result(stack));
}

int allow_put(Core& core, NodePos, const InventoryTransfer& put, Player&) {
  return accepts(core, put.list, put.stack) ? put.stack.count() : 0;
}

int allow_move(Core& core, NodePos pos, const InventoryMove& move, Player&) {
  const ItemStack moved = core.map.get_inventory(pos).get_stack(move.from_list, move.from_index);
  return move.from_list == move.to_list || accepts(core, move.to_list, moved) ? move.count : 0;
}

}  // namespace

void register_furnace(Core& core) {
  const auto wake = [&core](NodePos pos, const auto&, Player&) {
    if (!core.map.get_node_timer(pos)) core.map.start_node_timer(pos, TICK);
  };
  const Tile top = "default_furnace_top.png", side = "default_furnace_side.png";
  core.register_node("default:furnace",
                     {
                         .description = "Furnace",
                         .tiles = {top, top, side, side, side, "default_furnace_front.png"},
                         .paramtype2 = ParamType2::facedir,
                         .is_ground_content = false,
                         .groups = {{"cracky", 3}, {"decorative", 1}},
                         .sounds = node_sound_stone_defaults(),
                         .on_construct = hook(construct_furnace, core.map),
                         .after_dig_node = hook(spill_inventory, core),
                         .on_timer = [&core](NodePos pos, double elapsed) { return Furnace(core, pos).run(elapsed); },
                         .allow_metadata_inventory_move = hook(allow_move, core),
                         .allow_metadata_inventory_put = hook(allow_put, core),
                         .on_metadata_inventory_move = wake,
                         .on_metadata_inventory_put = wake,
                         .on_metadata_inventory_take = wake,
                     });
}

}  // namespace loam::base
