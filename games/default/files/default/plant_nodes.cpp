// Grasses, shrubs, canes, the cactus and the vine.
#include "default/contents.h"
#include "default/sounds.h"

namespace loam::base {
namespace {

// Full height, but 1/16 short of the node's edge on all four sides. The reeds use it as their
// selection box.
constexpr Box CACTUS_BODY = {-7. / 16, -0.5, -7. / 16, 7. / 16, 0.5, 7. / 16};
/// Each dig of a column runs inside the dig below it, so a column as tall as the map would overflow the stack.
constexpr int MAX_DUG_UPWARD = 256;

/// Completes a plant that bodies pass through. Unless it says otherwise, it is drawn as crossed images and looks the
/// same in the hand.
void register_plant(Core& core, std::string_view name, ItemDefinition&& plant) {
  // `normal` is taken to mean that the caller chose no drawtype, so a plant cannot ask for a full
  // cube here.
  if (plant.drawtype == DrawType::normal) plant.drawtype = DrawType::plantlike;
  // The first tile stands in for a missing image, so `tiles` must hold at least one. The reeds
  // bring their own image and keep it.
  if (plant.inventory_image.empty()) plant.inventory_image = plant.tiles.front().name;
  plant.wield_image = plant.inventory_image;
  // From here on the values are set whatever the caller passed, the sounds included.
  plant.paramtype = ParamType::light;
  plant.walkable = false;
  plant.sounds = node_sound_leaves_defaults();
  core.register_node(name, std::move(plant));
}

// Shears add one of the dug node on top of its ordinary drop. `digger` may be null when no one dug
// the node, and then there is no bonus.
void give_shears_bonus(NodePos, Node dug, const NodeMetadata&, Object* digger) {
  if (digger && digger->get_wielded_item().name() == "default:shears")
    digger->get_inventory().add_item("main", dug.name());
}

// A vine hangs from the one above, so everything of the same kind below the dug node goes too,
// down to the first different node. Those are removed without drops, and the shears count once,
// for the vine that was dug.
void after_dig_vine(Map& map, NodePos pos, Node vine, const NodeMetadata& metadata, Object* digger) {
  give_shears_bonus(pos, vine, metadata, digger);
  for (NodePos hanging = pos.below(); map.get_node(hanging).id == vine.id; hanging = hanging.below())
    map.remove_node(hanging);
}

/// `depth` counts the digs that are under way.
void dig_up(Core& core, int& depth, NodePos pos, Node dug, Object* digger) {
  // Digging the node above runs its own after-dig hook, which comes back here, so the column falls
  // from the cut upward. Cutting the foot of a column of 4 nests three digs, and `depth` goes up
  // to 3 and back to 0.
  const Node above = core.map.get_node(pos.above());
  // Above the limit the rest of the column is left standing.
  if (!digger || above.id != dug.id || depth >= MAX_DUG_UPWARD) return;
  ++depth;
  core.node_dig(pos.above(), above, digger);
  // Counts down again once the nested dig is done, or later columns would start with part of the
  // limit used up.
  --depth;
}

void register_grasses(Core& core) {
  register_plant(core, "default:junglegrass",
                 {
                     .description = "Jungle Grass",
                     .tiles = {"default_junglegrass.png"},
                     .visual_scale = 1.3,
                     .waving = 1,
                     .sunlight_propagates = true,
                     .selection_box = fixed_box({-0.5, -0.5, -0.5, 0.5, -5. / 16, 0.5}),
                     .buildable_to = true,
                     .groups = {{"snappy", 3}, {"flammable", 2}, {"flora", 1}, {"attached_node", 1}},
                     .drop = DropTable{.items = {{.items = {"default:junglegrass"}}}},
                 });

  const Groups shrub = {{"snappy", 3}, {"flammable", 3}, {"attached_node", 1}, {"decorative", 1}};
  // Grass keeps the groups of the shrub and adds `dig_immediate` 3, which makes it break at once.
  const Groups grass = shrub.with({{"dig_immediate", 3}, {"grass", 1}});
  register_plant(core, "default:dry_shrub",
                 {
                     .description = "Dry Shrub",
                     .tiles = {"default_dry_shrub.png"},
                     .selection_box = fixed_box({-1. / 3, -0.5, -1. / 3, 1. / 3, 1. / 6, 1. / 3}),
                     .groups = shrub,
                 });
  // One dig in 5 gives a wheat seed and the rest give the grass itself, never both. Being
  // `buildable_to`, it gives way to a node placed on it.
  register_plant(core, "default:grass",
                 {
                     .description = "Grass",
                     .tiles = {"default_tallgrass.png"},
                     .buildable_to = true,
                     .groups = grass,
                     .drop = DropTable{.max_items = 1, .items = {{{"farming:seed_wheat"}, 5}, {{"default:grass"}}}},
                     .after_dig_node = give_shears_bonus,
                 });
  // Has no drop table, so it yields itself and no seeds.
  register_plant(core, "default:dry_grass",
                 {
                     .description = "Dry Grass",
                     .tiles = {"default_dry_tallgrass.png"},
                     .buildable_to = true,
                     .groups = grass,
                     .after_dig_node = give_shears_bonus,
                 });
}

void register_canes(Base& base) {
  // The counter lives inside this function object, hence `mutable`. The papyrus hook calls through
  // `base` and not a copy, so nested digs share the one counter.
  base.dig_up = [&core = base.core, depth = 0](NodePos pos, Node dug, Object* digger) mutable {
    dig_up(core, depth, pos, dug, digger);
  };
  register_plant(base.core, "default:papyrus",
                 {
                     .description = "Papyrus",
                     .tiles = {"default_papyrus.png"},
                     .sunlight_propagates = true,
                     .selection_box = fixed_box({-0.3, -0.5, -0.3, 0.3, 0.5, 0.3}),
                     .groups = {{"snappy", 3}, {"flammable", 2}},
                     .after_dig_node = [&base](NodePos pos, Node dug, const NodeMetadata&,
                                               Object* digger) { base.dig_up(pos, dug, digger); },
                 });
  // Has no after-dig hook, so cutting the foot does not bring down the rest.
  register_plant(base.core, "default:reeds",
                 {
                     .description = "Sugarcane",
                     .tiles = {"default_papyrus.png"},
                     .inventory_image = "default_sugar_cane.png",
                     .selection_box = fixed_box(CACTUS_BODY),
                     .groups = {{"snappy", 3}, {"flammable", 2}, {"materials", 1}},
                 });
}

void register_cactus(Core& core) {
  // The spines are drawn on four flat planes that reach past the body.
  const NodeBox body_and_spines = fixed_boxes({
      CACTUS_BODY,
      {-0.5, -0.5, -7. / 16, 0.5, 0.5, -7. / 16},
      {-0.5, -0.5, 7. / 16, 0.5, 0.5, 7. / 16},
      {-7. / 16, -0.5, -0.5, -7. / 16, 0.5, 0.5},
      {7. / 16, -0.5, -0.5, 7. / 16, 0.5, 0.5},
  });
  const Tile side = "default_cactus_side.png";
  // Registered directly, since register_plant would let bodies pass through and give it the sounds
  // of leaves. The selection box is the body alone, so the spines do not widen the outline.
  core.register_node("default:cactus",
                     {
                         .description = "Cactus",
                         .drawtype = DrawType::nodebox,
                         .tiles = {"default_cactus_top.png", "default_cactus_bottom.png", side, side, side, side},
                         .paramtype = ParamType::light,
                         .node_box = body_and_spines,
                         .selection_box = fixed_box(CACTUS_BODY),
                         .groups = {{"snappy", 1}, {"choppy", 3}, {"flammable", 2}, {"decorative", 1}},
                         .sounds = node_sound_wood_defaults(),
                     });
}

// The drawtype is given, so register_plant keeps it, and the vine lies flat against the face it is
// mounted on. Being climbable works together with the `walkable` that register_plant turns off:
// bodies enter the node and climb in it.
void register_vine(Core& core) {
  register_plant(core, "default:vine",
                 {
                     .description = "Vine",
                     .drawtype = DrawType::signlike,
                     .tiles = {"default_vine.png"},
                     .paramtype2 = ParamType2::wallmounted,
                     .selection_box = NodeBox{.type = NodeBox::Type::wallmounted},
                     .climbable = true,
                     .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 2}, {"decorative", 1}},
                     .drop = "",
                     .legacy_wallmounted = true,
                     .after_dig_node = hook(after_dig_vine, core.map),
                 });
}

}  // namespace

void register_plant_nodes(Base& base) {
  register_grasses(base.core);
  register_canes(base);
  register_cactus(base.core);
  register_vine(base.core);
}

}  // namespace loam::base
