// The chicken's egg: it can be set down, fried or thrown, and a thrown one sometimes hatches.
#include "builtin/game/eating.h"
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

// Used to register the arrow and to throw it; the two must agree, or throw_egg finds no entity.
constexpr std::string_view THROWN_EGG = "mobs_animal:egg_entity";
// Raises the start above the thrower's position, so the egg does not set out from ground level.
constexpr double THROW_HEIGHT = 1.5;
constexpr double THROW_SPEED = 19;
constexpr double DRAG = -3, GRAVITY = -9;
constexpr int HATCHING_CHANCE = 10;

// Throws one egg along the thrower's look. Each early return comes before take_item, so a throw
// that fails costs no egg.
HandResult throw_egg(Core& core, ItemStack stack, Object* thrower, const PointedThing&) {
  if (!thrower) return {};
  core.effects.sound_play("default_place_node_hard", {.pos = thrower->get_pos(), .max_hear_distance = 5});
  Object* object = core.objects.add_entity(thrower->get_pos().raised(THROW_HEIGHT), THROWN_EGG);
  // Covers both failures: no object was added, or its entity is not an Arrow.
  Arrow* egg = object ? object->entity<Arrow>() : nullptr;
  if (!egg) return {};

  // Replaces the 6 from the registration, to match the speed that the object is given below.
  egg->velocity = THROW_SPEED;
  egg->launched = true;
  // Kept as a name because the thrower may leave while the egg is in the air. splat looks the
  // player up again, and hatch hands the name to the chick.
  egg->playername = thrower->get_player_name();
  const Vec3 look = thrower->get_look_dir();
  object->set_velocity(look * THROW_SPEED);
  // The drag works against the horizontal look, while gravity is the same for every throw. Looking
  // along x, the egg starts at 19 with an acceleration of -3 along x and -9 downwards.
  object->set_acceleration({look.x * DRAG, GRAVITY, look.z * DRAG});
  stack.take_item();
  return stack;
}

void splat(Arrow& egg, Object& target) {
  Player* thrower = egg.mobs.core.players.get_player_by_name(egg.playername);
  // If the thrower is no longer in the game, the egg itself counts as the one who strikes.
  strike(target, thrower ? *thrower : egg.object(), 1);
}

void hatch(Arrow& egg, Vec3 pos, std::string_view) {
  Core& core = egg.mobs.core;
  // Rolled first, so nine eggs in ten end here without a look at the map.
  if (!core.random.one_in(HATCHING_CHANCE)) return;
  // One above the place that was hit, so the chick does not start inside the ground.
  const Vec3 nest = pos.raised(1);
  const std::optional<Node> node = core.map.get_node_or_nil(to_node(nest));
  // Gives up where the map has no node to show, where the node is of an unregistered kind, or
  // where it is solid.
  if (!node || !node->def->registered || node->def->walkable) return;
  // The mob may not be added, hence the test. As a child it lays no eggs yet, since lay_eggs
  // passes over children.
  if (Mob* chick = egg.mobs.add_mob(nest, "mobs_animal:chicken"))
    chick->make_child(egg.playername, chick->base_texture);
}

bool mark_as_placed(Map& map, NodePos pos, Object* placer, ItemStack&, const PointedThing&) {
  // Sets the node a second time, now with the value 1, to tell an egg put down by a player from
  // one placed by anything else.
  if (placer && placer->is_player()) map.set_node(pos, "mobs:egg", 1);
  return false;
}

}  // namespace

void register_chicken_egg(Mobs& mobs) {
  Core& core = mobs.core;
  // One function serves players and mobs alike, while hatching is tried only when a node is hit.
  mobs.register_arrow(THROWN_EGG, {
                                      .visual_size = {0.5, 0.5},
                                      .textures = {"mobs_chicken_egg.png"},
                                      .velocity = 6,
                                      .hit_player = splat,
                                      .hit_mob = splat,
                                      .hit_node = hatch,
                                  });

  // Item and node in one: using it throws it, placing it sets it down. It is not walkable, so a
  // set egg blocks nobody, nor a chick hatching in its place.
  core.register_node(":mobs:egg", {
                                      .description = "Chicken Egg",
                                      .drawtype = DrawType::plantlike,
                                      .tiles = {"mobs_chicken_egg.png"},
                                      .inventory_image = "mobs_chicken_egg.png",
                                      .wield_image = "mobs_chicken_egg.png",
                                      .visual_scale = 0.7,
                                      .paramtype = ParamType::light,
                                      .sunlight_propagates = true,
                                      .selection_box = fixed_box({-0.2, -0.5, -0.2, 0.2, 0, 0.2}),
                                      .walkable = false,
                                      .groups = {{"food_egg", 1}, {"snappy", 2}, {"dig_immediate", 3}},
                                      .on_use = hook(throw_egg, core),
                                      .after_place_node = hook(mark_as_placed, core.map),
                                  });

  core.register_craftitem(":mobs:chicken_egg_fried", {
                                                         .description = "Fried Egg",
                                                         .inventory_image = "mobs_chicken_egg_fried.png",
                                                         .groups = {{"food_egg_fried", 1}, {"flammable", 2}},
                                                         .on_use = item_eat(core, 2),
                                                     });
  // Takes the egg by its plain name, without the colon used to register it.
  core.register_craft(Cooking{.output = "mobs:chicken_egg_fried", .recipe = "mobs:egg"});
}

}  // namespace loam::mobs_animal
