/*
 * Registers a chest in three node parts and spills its loot on a right-click. The closed chest
 * alone has a click handler; it draws one row from each loot list, then replaces itself with the
 * open chest and puts the cap in the node above. That swap is what makes the loot come once, since
 * the open chest does not respond to clicks.
 */
#include "bonusbox/bonusbox.h"

#include "builtin/game/item_entity.h"
#include "default/sounds.h"

namespace loam::bonusbox {
namespace {

constexpr const char *OPEN_CHEST = "bonusbox:chest_open", *CAP = "bonusbox:chest_cap";

// A stack to draw: its size is chosen between least and most.
struct Loot {
  std::string_view item;
  int least, most;
};

/// One row is drawn, and appears at the offset.
struct LootList {
  Vec3 offset;
  Loot rows[4];
};

// The offsets count from the chest's centre. At 0.58 the items appear just above the top face at
// 0.5, spread from left to right so that the three stacks do not start in one spot.
constexpr LootList LOOT_LISTS[] = {
    {{-0.4, 0.58, -0.2},
     {{"default:apple", 2, 8}, {"mobs:pork", 1, 4}, {"mobs:meat", 1, 4}, {"mobs:chicken_cooked", 1, 4}}},
    {{0, 0.58, 0},
     {{"default:diamond", 1, 2},
      {"default:emerald", 1, 2},
      {"default:gold_ingot", 2, 4},
      {"default:steel_ingot", 2, 8}}},
    {{0.4, 0.58, -0.2},
     {{"default:wood", 8, 64}, {"default:cobble", 8, 64}, {"default:obsidian", 2, 8}, {"default:tree", 4, 16}}},
};

// Needs no player and no particular item in hand. The loot depends on the random draws alone.
HandResult spill(Core& core, NodePos pos, Node chest, Object*, const ItemStack&, const PointedThing&) {
  for (const LootList& list : LOOT_LISTS) {
    const Loot& loot = core.random.pick(list.rows);
    // Builds an item string with a count: the apple row with a draw of 5 gives default:apple 5.
    spawn_item(core, pos + list.offset, concat(loot.item, ' ', core.random.between(loot.least, loot.most)));
  }
  // Keeps param2, so the open chest faces the same way as the closed one; the cap gets it too, or
  // the lid's halves would not line up.
  core.map.set_node(pos, OPEN_CHEST, chest.param2);
  // The lid stands up into the node above, whatever stood there: a block or a plant there is lost without a drop.
  core.map.set_node(pos.above(), CAP, chest.param2);
  return {};
}

// Adds what the three parts share to a definition that the caller gives up. The group is added to
// those already given, and it keeps the part out of the creative lists, which skip items that have
// it.
void register_part(Core& core, std::string_view name, ItemDefinition&& node) {
  node.drawtype = DrawType::nodebox;
  node.paramtype = ParamType::light;
  node.groups.set("not_in_creative_inventory", 1);
  node.sounds = base::node_sound_wood_defaults();
  core.register_node(name, std::move(node));
}

}  // namespace

void load(Core& core) {
  // The only part with on_rightclick, and so the only one that can spill.
  register_part(core, "bonusbox:chest",
                {
                    .tiles = {"chest_top.png", "chest_bottom.png", "chest_right.png", "chest_left.png",
                              "chest_back.png", "chest_front.png"},
                    .node_box = fixed_boxes({
                        {-0.5, -0.5, -0.5, 0.5, -0.438627, 0.187361},
                        {-0.483652, -0.441532, -0.483652, 0.483652, 0.110383, 0.172837},
                        {-0.5, 0.110383, -0.5, 0.5, 0.249814, 0.187361},
                        {-0.483652, 0.246909, -0.483652, 0.483652, 0.5, 0.169932},
                    }),
                    .groups = {{"choppy", 2}},
                    .on_rightclick = hook(spill, core),
                });
  // The last two boxes are the raised lid, which reaches the top of the node at 0.5 and continues
  // in the cap.
  register_part(core, OPEN_CHEST,
                {
                    .tiles = {"chest_open_top.png", "chest_open_bottom.png", "chest_open_riqht.png",
                              "chest_open_left.png", "chest_open_back.png", "chest_open_front.png"},
                    .node_box = fixed_boxes({
                        {-0.5, -0.5, -0.5, 0.5, -0.438627, 0.187361},
                        {-0.483652, -0.444437, -0.483652, 0.483652, 0.110383, 0.169932},
                        {-0.5, 0.110383, -0.5, 0.5, 0.188813, 0.187361},
                        {-0.5, 0.188813, 0.172837, 0.5, 0.5, 0.248362},
                        {-0.484478, 0.206242, 0.242552, 0.484478, 0.5, 0.5},
                    }),
                    .groups = {{"choppy", 2}},
                    .drop = "",
                });
  // The upper end of the lid. Its boxes start at -0.5, where the open chest's end, and the front
  // one reaches -0.128775, which is 0.871225 above the chest's centre. As an attached_node the cap
  // depends on the node beneath it, so it does not stay hanging once the chest is gone.
  register_part(core, CAP,
                {
                    .tiles = {"chest_open_top.png", "chest_open_bottom.png", "chest_open_right_two.png",
                              "chest_open_left_two.png", "chest_open_back_two.png", "chest_open_front_two.png"},
                    .node_box = fixed_boxes({
                        {-0.5, -0.5, 0.172236, 0.5, -0.128775, 0.249501},
                        {-0.485183, -0.5, 0.249501, 0.485183, -0.144871, 0.5},
                    }),
                    .groups = {{"attached_node", 1}},
                    .drop = "",
                });
}

}  // namespace loam::bonusbox
