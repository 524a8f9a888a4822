// Mating, birth and growing up.
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

// In ticks of `hornytimer`.
constexpr int CHILDHOOD = 240;
// A horny mob can mate up to tick 40, then waits, and at tick 240 stops being horny.
constexpr int MATING_WINDOW = 40;
constexpr int MATING_CYCLE = 240;

constexpr double MATING_RADIUS = 3;
constexpr double SECONDS_TO_BIRTH = 5;

constexpr Burst HEARTS{.amount = 8, .texture = "heart.png", .min_size = 3, .max_size = 4, .radius = 1, .gravity = 0.1};
constexpr Burst BIRTH_SMOKE{
    .amount = 15, .texture = "tnt_smoke.png", .min_size = 1, .max_size = 2, .radius = 2, .gravity = 15, .glow = 5};

// For a child `hornytimer` counts its age, and it grows up on tick 241. The reset hands the
// counter back to mating.
void grow(Mob& mob) {
  if (++mob.hornytimer <= CHILDHOOD) return;
  mob.child = false;
  mob.hornytimer = 0;
  mob.update_looks();

  if (mob.kind.on_grown)
    mob.kind.on_grown(mob);
  else  // Its larger body reaches into the ground.
    mob.object().set_velocity({0, mob.kind.jump_height, 0});
}

bool is_ready_to_mate(const Mob& mob) { return mob.horny && mob.hornytimer <= MATING_WINDOW; }

Mob* find_mate(const Mob& mob) {
  for (const Object* object : mob.core().objects.get_objects_inside_radius(mob.pos(), MATING_RADIUS)) {
    Mob* other = living_mob(object);
    if (other && other != &mob && is_ready_to_mate(*other) && other->kind.family == mob.kind.family) return other;
  }
  return nullptr;
}

// A breeding hook takes the place of the smoke and can call the birth off. `mate` may be null.
void give_birth(Mob& parent, Mob* mate, Vec3 pos) {
  if (!parent.kind.on_breed)
    parent.mobs().effect(pos, BIRTH_SMOKE);
  else if (!parent.kind.on_breed(parent, mate))
    return;

  if (Mob* baby = parent.mobs().add_mob(pos, parent.name())) baby->make_child(parent.owner, parent.base_texture);
}

void court(Mob& mob) {
  const Vec3 here = mob.pos();
  mob.mobs().effect(here.raised(1), HEARTS);
  Mob* mate = find_mate(mob);
  if (!mate) return;

  // 41 puts both just past the window, so the mate does not start a second birth on its own tick.
  // Both stay horny for 199 more ticks.
  mob.hornytimer = mate->hornytimer = MATING_WINDOW + 1;
  // Either mob may vanish during the wait, so references are kept and looked up again. Without the
  // parent there is no birth; without the mate there still is. The baby appears where the courting
  // took place, wherever the parent has gone since.
  mob.core().after(SECONDS_TO_BIRTH, [parent_ref = mob.object().ref(), mate_ref = mate->object().ref(), here] {
    if (Mob* parent = living_mob(parent_ref.get())) give_birth(*parent, living_mob(mate_ref.get()), here);
  });
}

}  // namespace

void Mob::breed() {
  if (child) return grow(*this);
  if (horny && ++hornytimer >= MATING_CYCLE) {
    hornytimer = 0;
    horny = false;
  }
  if (is_ready_to_mate(*this)) court(*this);
}

void Mob::make_child(std::string_view owner_name, const Names& textures) {
  child = tamed = true;
  owner = owner_name;
  update_looks();
  // A kind with a child texture keeps that; otherwise the baby wears the parent's.
  if (kind.child_texture.empty()) object().edit_properties().textures = textures;
}

}  // namespace loam::mobs
