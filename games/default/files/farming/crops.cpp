// Crops: their nodes, sowing them, and their growth.
#include <algorithm>

#include "builtin/game/placing.h"
#include "creative/creative.h"
#include "default/sounds.h"
#include "engine/api/item_name.h"
#include "farming/farming.h"

namespace loam::farming {
namespace {

// The full width of the node but only 3/16 high, from -8/16 to -5/16.
constexpr Box CROP_SELECTION = {-0.5, -0.5, -0.5, 0.5, -5. / 16, 0.5};
// Values of the "soil" group: untilled ground has 1. Sowing needs at least the dry value, and the
// growth of a stage needs the wet one.
constexpr int DRY_FARMLAND = 2, WET_FARMLAND = 3;
/// The wallmounted facing of a seed that lies on the ground.
constexpr int ON_THE_FLOOR = 1;

/// One in 8 at the first stage, down to certain at the last; and a second of each, half as likely.
DropTable stage_drops(const PlantItems& items, int stage, int steps) {
  // With 8 steps the rarity falls by 1 a stage: 8, 7, 6 and so on to 1. A single-stage plant is
  // handled apart, as the formula would divide by zero.
  const double rarity = steps == 1 ? 1 : 8 - (stage - 1) * 7.0 / (steps - 1);
  DropTable drops;
  for (const std::string& item : {items.harvest, items.seed})
    for (const double each : {rarity, 2 * rarity}) drops.items.push_back({.items = {item}, .rarity = each});
  return drops;
}

/// "" beyond the last stage.
std::string stage_name(const PlantItems& items, int stage, const PlantDefinition& plant) {
  return stage <= plant.steps ? concat(items.harvest, '_', stage) : "";
}

std::string capitalised(std::string word) {
  // Only a to z are shifted; a word that starts with anything else is returned as it came.
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] += 'A' - 'a';
  return word;
}

// True for a seed and for each stage but the last. A node without Growth gives false, which is
// what lets grow_plant dereference the extra right after this check.
bool has_next_stage(Node plant) {
  const Growth* growth = plant.def->extras.find<Growth>();
  return growth && !growth->next_plant.empty();
}

}  // namespace

std::optional<PlantItems> Farming::register_plant(std::string_view name, const PlantDefinition& plant) {
  const Names parts = split(name, ":");
  // Exactly one colon is accepted: both "wheat" and "a:b:c" stop the load.
  if (parts.size() != 2) throw LoadError("Plant ", name, " must be named module:plant");
  if (plant.steps < 1) return {};
  const std::string &module = parts[0], &short_name = parts[1];
  // The key leaves out the module, so a later plant with the same short name replaces this entry.
  registered_plants[short_name] = plant;

  const PlantItems items{.seed = concat(module, ":seed_", short_name), .harvest = concat(module, ':', short_name)};
  register_seed(items.seed, stage_name(items, 1, plant), plant);
  core_.register_craftitem(':' + items.harvest, {
                                                    .description = capitalised(short_name),
                                                    .inventory_image = concat(module, '_', short_name, ".png"),
                                                    .groups = plant.groups,
                                                });

  // Holds the seed and every stage that can still grow. With 8 steps the list ends at stage 7,
  // because the last stage needs no timer.
  Names growing{items.seed};
  for (int stage = 1; stage <= plant.steps; ++stage) {
    if (stage < plant.steps) growing.push_back(stage_name(items, stage, plant));
    register_stage(items, stage, plant);
  }

  // For crops that were saved without a timer.
  core_.register_lbm({
      .name = concat(':', module, ":start_nodetimer_", short_name),
      .nodenames = growing,
      .action = [this](NodePos pos, Node) { start_retry_timer(pos); },
  });
  return items;
}

void Farming::register_stage(const PlantItems& items, int stage, const PlantDefinition& plant) {
  const std::string name = stage_name(items, stage, plant);
  Groups groups = {
      {"snappy", 3}, {"flammable", 2}, {"plant", 1}, {"not_in_creative_inventory", 1}, {"attached_node", 1}};
  // The crop's own group tells the stage: "farming:wheat_3" has the group "wheat" at 3.
  groups.set(without_prefix(items.harvest), stage);
  // `fertility` stays unset here, and may_grow takes its absence as the sign of a stage. The next
  // stage after the last is "", which ends the growth.
  const Growth growth{
      .next_plant = stage_name(items, stage + 1, plant), .minlight = plant.minlight, .maxlight = plant.maxlight};
  core_.register_node(':' + name, {
                                      .drawtype = DrawType::plantlike,
                                      .tiles = {replace_all(name, ":", "_") + ".png"},
                                      .waving = 1,
                                      .paramtype = ParamType::light,
                                      .paramtype2 = plant.paramtype2,
                                      .place_param2 = plant.place_param2,
                                      .selection_box = fixed_box(CROP_SELECTION),
                                      .walkable = false,
                                      .buildable_to = true,
                                      .groups = groups,
                                      .drop = stage_drops(items, stage, plant.steps),
                                      .sounds = base::node_sound_leaves_defaults(),
                                      .on_timer = hook(&Farming::grow_plant, *this),
                                      .extras = {growth},
                                  });
}

void Farming::register_seed(const std::string& seed, const std::string& first_stage, const PlantDefinition& plant) {
  Groups groups = {{"seed", 1}, {"snappy", 3}, {"attached_node", 1}, {"flammable", 2}};
  for (const std::string& ground : plant.fertility) groups.set(ground, 1);

  // The pointed node's own right-click goes first, and the seed is sown only if that gives no
  // result. The first call gets a copy of the stack because place_seed may still need it. The name
  // is captured by value, since the callback outlives this call.
  const auto sow = [this, seed](ItemStack stack, Object* placer, const PointedThing& pointed) {
    HandResult clicked = rightclick_pointed_node(core_, stack, placer, pointed);
    return clicked ? clicked : place_seed(std::move(stack), placer, pointed, seed);
  };
  core_.register_node(':' + seed, {
                                      .description = plant.description,
                                      .drawtype = DrawType::signlike,
                                      .tiles = {plant.inventory_image},
                                      .inventory_image = plant.inventory_image,
                                      .wield_image = plant.inventory_image,
                                      .paramtype = ParamType::light,
                                      .paramtype2 = ParamType2::wallmounted,
                                      .place_param2 = plant.place_param2,
                                      .sunlight_propagates = true,
                                      .selection_box = fixed_box(CROP_SELECTION),
                                      .walkable = false,
                                      .groups = groups,
                                      .sounds = base::node_sound_dirt_defaults({
                                          .dig = Sound{"", 0},
                                          .dug = Sound{"default_grass_footstep", 0.2},
                                          .place = Sound{"default_place_node", 0.25},
                                      }),
                                      .on_place = sow,
                                      .on_timer = hook(&Farming::grow_plant, *this),
                                      .extras = {Growth{first_stage, plant.fertility, plant.minlight, plant.maxlight}},
                                  });
}

// Protection ends in no result, while the other failed checks hand the stack back unchanged. A
// seed is taken from the stack only after its node has been set, and not from a creative player.
HandResult Farming::place_seed(ItemStack stack, Object* placer, const PointedThing& pointed,
                               std::string_view seed) const {
  if (!pointed.is_node()) return stack;
  if (is_refused(pointed, player_name(placer))) return {};
  // Only the top face of a node will do: the cell in front must lie exactly one above the pointed
  // one, and its node must give way to building.
  if (pointed.above.y != pointed.under.y + 1 || !core_.map.get_node(pointed.above).def->buildable_to) return stack;
  if (core_.map.get_node(pointed.under).group("soil") < DRY_FARMLAND) return stack;

  if (!core_.map.set_node(pointed.above, seed, ON_THE_FLOOR)) return stack;
  // Starts the chain of timers; from here on grow_plant renews it after each step.
  start_growth_timer(pointed.above);
  if (!creative_.is_enabled_for(player_name(placer))) stack.take_item();
  return stack;
}

bool Farming::grow_plant(NodePos pos, double) const {
  const Node plant = core_.map.get_node(pos);
  // Ends the chain for a ripe crop, and for a timer that fires on some node that does not grow.
  if (!has_next_stage(plant)) return false;
  const Growth& growth = *plant.def->extras.find<Growth>();
  // Unsuitable conditions may pass, so the plant stays as it is and is looked at again after the
  // shorter wait.
  if (!may_grow(pos, growth)) {
    start_retry_timer(pos);
    return false;
  }

  // A seed on barren ground lies there for good.
  const auto is_fertile = [ground = core_.map.get_node(pos.below())](const std::string& group) {
    return ground.group(group) != 0;
  };
  // Comes after may_grow, which has already put off the case of ground that cannot be read, so
  // that is not mistaken for barren ground. One matching group is enough. Stages skip this test.
  if (growth.fertility && std::ranges::none_of(*growth.fertility, is_fertile)) return false;

  // The param2 comes from the definition of the node being replaced. Seed and stages are
  // registered with the same place_param2, so wheat carries its 3 from the first stage to the
  // last, and the seed's own floor facing is left behind.
  const Node grown = core_.content.node(growth.next_plant, plant.def->place_param2.value_or(0));
  core_.map.swap_node(pos, grown);
  // Asks about the new node, not the old one: a crop that has just reached its last stage gets no
  // timer.
  if (has_next_stage(grown)) start_growth_timer(pos);
  return false;
}

bool Farming::may_grow(NodePos pos, const Growth& growth) const {
  // No readable ground means not yet, for seeds and stages alike. Otherwise a seed passes at once,
  // and a stage goes on to the tests of water and light.
  const auto ground = core_.map.get_node_or_nil(pos.below());
  // A seed needs neither light nor water.
  if (!ground || growth.fertility) return ground.has_value();
  if (ground->group("soil") < WET_FARMLAND) return false;
  // An unknown light level counts as unsuitable, which leads to a retry.
  const auto light = core_.map.get_node_light(pos);
  return light && *light >= growth.minlight && *light <= growth.maxlight;
}

void Farming::start_growth_timer(NodePos pos) const {
  // A random wait for each step, so crops sown together drift apart. Wheat takes eight of these
  // from seed to stage 8, between 1328 and 2288 in all if no step has to be retried.
  core_.map.start_node_timer(pos, {static_cast<double>(core_.random.between(166, 286))});
}

void Farming::start_retry_timer(NodePos pos) const {
  // Shorter than a growth wait, so a plant responds fairly soon once water or light is back. Crops
  // found without a timer start with this one too.
  core_.map.start_node_timer(pos, {static_cast<double>(core_.random.between(40, 80))});
}

}  // namespace loam::farming
