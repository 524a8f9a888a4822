// Spawn eggs, and the old names of mobs and their eggs.
#include "engine/api/item_name.h"
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

enum class Egg { plain, captured };

// Returns what the placer is left holding: the unchanged stack whenever no mob was placed, or
// whatever the clicked node's own handler gives back.
HandResult place_egg(const Mobs& mobs, std::string_view mob_name, Egg egg, ItemStack stack, Object* placer,
                     const PointedThing& pointed) {
  if (!pointed.is_node()) return stack;
  const Node under = mobs.core.map.get_node(pointed.under);
  // The node's own right-click handler takes precedence, so an egg used on such a node does what
  // that node asks and spawns nothing.
  if (under.def->on_rightclick) return under.def->on_rightclick(pointed.under, under, placer, stack, pointed);

  const std::string& name = player_name(placer);
  if (mobs.core.is_protected(pointed.above, name)) return stack;
  // A captured egg hands its stored metadata to add_mob, so that the same creature can come back;
  // a plain egg has nothing to pass on.
  Mob* mob = mobs.add_mob(pointed.above.above(), mob_name, egg == Egg::captured ? stack.get_meta("") : "");
  if (!mob) return stack;

  // A nameless placer and a sneaking player with a plain egg both leave the mob wild. The name is
  // tested first, so the placer's controls are read only for a named player.
  const bool stays_wild = name.empty() || (egg == Egg::plain && placer->get_player_control().sneak);
  if (mob->type != MobType::monster && !stays_wild) {
    mob->owner = name;
    mob->tamed = true;
  }
  // A captured egg is used up even in creative mode, since keeping it would let one creature be
  // placed again and again. A failed spawn has returned before this and costs nothing.
  if (egg == Egg::captured || !mobs.is_creative(name)) stack.take_item();
  return stack;
}

/// Stands in the map under an old name until it is activated.
class Placeholder final : public Entity {
 public:
  Placeholder(Objects& objects, std::string new_name) : objects_(objects), new_name_(std::move(new_name)) {}

  void on_activate(std::string_view, double) override {
    // The new mob takes the placeholder's position, so it has to be added before the placeholder
    // is removed.
    objects_.add_entity(object().get_pos(), new_name_);
    object().remove();
  }

 private:
  Objects& objects_;
  std::string new_name_;
};

}  // namespace

void Mobs::register_egg(std::string_view mob, const EggDefinition& egg) {
  const auto placing = [&](Egg which) {
    // The callback outlives this call. It therefore owns a copy of the name, but holds the Mobs
    // object by reference, which must live as long as the item can be used.
    return std::bind_front(place_egg, std::cref(*this), std::string(registered_name(mob)), which);
  };
  const std::string image =
      egg.addegg ? concat("mobs_chicken_egg.png^(", egg.background, "^[mask:mobs_chicken_egg_overlay.png)")
                 : egg.background;

  // The captured egg carries one creature's data, hence the stack limit of 1.
  core.register_craftitem(concat(mob, "_set"), {
                                                   .description = egg.description + " (Tamed)",
                                                   .inventory_image = image,
                                                   .stack_max = 1,
                                                   .groups = {{"spawn_egg", 2}, {"not_in_creative_inventory", 1}},
                                                   .on_place = placing(Egg::captured),
                                               });

  Groups groups{{"spawn_egg", 1}};
  if (egg.no_creative && settings.creative) groups.set("not_in_creative_inventory", 1);
  core.register_craftitem(mob, {
                                   .description = egg.description,
                                   .inventory_image = image,
                                   .groups = groups,
                                   .on_place = placing(Egg::plain),
                               });
}

void Mobs::alias_mob(std::string_view old_name, std::string_view new_name) {
  core.register_alias(old_name, new_name);
  // The name is copied into the closure because the view passed in may be gone when an old entity
  // is loaded.
  const auto create = [this, name = std::string(new_name)] {
    return std::make_unique<Placeholder>(core.objects, name);
  };
  // The leading colon lets an entity be registered under another mod's prefix, which an old name
  // may have.
  core.register_entity(concat(':', old_name), {.create = create});
}

}  // namespace loam::mobs
