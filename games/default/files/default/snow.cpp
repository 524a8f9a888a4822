// Ice, snow, and the snowball that snow is thrown as.
#include "default/contents.h"
#include "default/sounds.h"

namespace loam::base {
namespace {

constexpr double snowball_VELOCITY = 19;
constexpr double snowball_GRAVITY = 9;
// Slows the flight along x and z. It is a constant taken from the look at the throw and does not
// grow with speed as real drag would.
constexpr double SNOWBALL_DRAG = 3;
// Nodes above the thrower's position at which the ball appears.
constexpr double THROWING_HEIGHT = 1.5;

/// Harmless: it vanishes in the first node that is not air, but never at its first step.
class Snowball final : public Entity {
 public:
  // Keeps a reference, so the map must outlive the entity.
  explicit Snowball(const Map& map) : map_(map) {}

  void on_step(double) override {
    const Vec3 pos = object().get_pos();
    // The test for an earlier step comes first, so a ball that starts inside a node has one step
    // to get out of it.
    if (lastpos_ && !map_.get_node(to_node(pos)).is_air()) object().remove();
    lastpos_ = pos;
  }

 private:
  const Map& map_;
  // Empty until the first step has ended. Whether it is set is what counts; the stored position is
  // not read.
  std::optional<Vec3> lastpos_;
};

// Works on its own copy of the stack and returns it; the early returns hand it back with its count
// unchanged.
HandResult snow_shoot_snowball(Core& core, ItemStack stack, Object* thrower, const PointedThing&) {
  if (!thrower) return stack;
  Object* snowball = core.objects.add_entity(thrower->get_pos().raised(THROWING_HEIGHT), "default:snowball_entity");
  if (!snowball) return stack;

  const Vec3 look = thrower->get_look_dir();
  snowball->set_velocity(look * snowball_VELOCITY);
  // Looking level along x, the ball starts at 19 along x and 0 down; a second later it moves at 16
  // along x and 9 down.
  snowball->set_acceleration({look.x * -SNOWBALL_DRAG, -snowball_GRAVITY, look.z * -SNOWBALL_DRAG});
  // Taken last, once the ball exists and is on its way.
  stack.take_item();
  return stack;
}

// Runs when a snow layer comes into being. The name must match exactly, so other ground under the
// snow stays as it is.
void whiten_grass_below(Map& map, NodePos pos) {
  if (map.get_node(pos.below()).name() == "default:dirt_with_grass")
    map.set_node(pos.below(), "default:dirt_with_snow");
}

// Sets two sounds and leaves the placing sound to the dirt family, which fills in
// "default_place_node".
NodeSounds snow_sounds(const char* footstep) {
  return node_sound_dirt_defaults({.footstep = Sound{footstep, 0.4}, .dug = Sound{"default_snow_footstep", 0.75}});
}

void register_snow(Core& core) {
  // The factory ties each new ball to this core's map. The name it is registered under must stay
  // the one that snow_shoot_snowball spawns, or throws would yield no ball.
  EntityDefinition snowball_ENTITY = {
      .initial_properties = {.collisionbox = Box(), .textures = {"default_snowball.png"}},
      .create = entity_of<Snowball>(core.map),
  };
  core.register_entity("default:snowball_entity", std::move(snowball_ENTITY));
  // A layer two sixteenths of a node high, from -0.5 to -0.375. The item is shown as a snowball
  // because using it throws one; placing it lays the layer and whitens the grass beneath.
  core.register_node("default:snow",
                     {
                         .description = "Snow",
                         .drawtype = DrawType::nodebox,
                         .tiles = {"default_snow.png"},
                         .inventory_image = "default_snowball.png",
                         .wield_image = "default_snowball.png",
                         .paramtype = ParamType::light,
                         .node_box = fixed_box({-0.5, -0.5, -0.5, 0.5, -0.5 + 2. / 16, 0.5}),
                         .buildable_to = true,
                         .stack_max = 16,
                         .groups = {{"crumbly", 3}, {"falling_node", 1}, {"puts_out_fire", 1}, {"misc", 1}},
                         .sounds = snow_sounds("default_grass_footstep"),
                         .on_use = hook(snow_shoot_snowball, core),
                         .on_construct = hook(whiten_grass_below, core.map),
                     });
  // A full cube, without the layer's falling_node group. Digging it gives four snow, although
  // crafting one takes nine; crafting it back returns the nine.
  core.register_node("default:snowblock", {
                                              .description = "Snow Block",
                                              .tiles = {"default_snow.png"},
                                              .groups = {{"crumbly", 3}, {"building", 1}},
                                              .drop = "default:snow 4",
                                              .sounds = snow_sounds("default_snow_footstep"),
                                          });
}

void register_ice(Core& core) {
  core.register_node(
      "default:ice",
      {
          .description = "Ice",
          .drawtype = DrawType::glasslike,
          .tiles = {"default_ice.png"},
          .use_texture_alpha = true,
          .paramtype = ParamType::light,
          .is_ground_content = false,
          .groups = {{"cracky", 3}, {"puts_out_fire", 1}, {"oddly_breakable_by_hand", 2}, {"building", 1}},
          .sounds = node_sound_glass_defaults(),
      });
  // Unlike plain ice it has no puts_out_fire group, cannot be dug by hand through its groups, and
  // leaves is_ground_content at its default.
  core.register_node("default:packedice", {
                                              .description = "Packed Ice",
                                              .drawtype = DrawType::glasslike,
                                              .tiles = {"default_ice_packed.png"},
                                              .use_texture_alpha = true,
                                              .paramtype = ParamType::light,
                                              .groups = {{"cracky", 2}, {"building", 1}},
                                              .sounds = node_sound_glass_defaults(),
                                          });
}

}  // namespace

void register_snow_and_ice(Core& core) {
  register_snow(core);
  register_ice(core);
}

}  // namespace loam::base
