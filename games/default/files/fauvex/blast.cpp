// Explosions, and what they do to everything nearby.
#include <algorithm>

#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr std::string_view DEFAULT_SOUND = "tnt_explode";
constexpr double DEFAULT_HEARING_DISTANCE = 32;
constexpr double BLAST_STRENGTH = 4;

}  // namespace

// The damage is dealt here, with the mob as its own attacker, so the default result tells the
// caller not to deal it again but still to push.
BlastResult Mob::on_blast(double damage) {
  if (is_gone()) return {};
  if (kind.on_blast) return kind.on_blast(*this, damage);
  strike(object(), object(), damage);
  return {};
}

// Reaches twice the given radius, and damage falls with distance. For radius 3 the range is 6: 24
// damage within one node, 6 at four nodes. Counting distance as at least 1 caps the damage and
// avoids a division by zero.
void Mobs::entity_physics(Vec3 pos, double radius) const {
  const double range = 2 * radius;
  for (Object* object : core.objects.get_objects_inside_radius(pos, range)) {
    // An earlier strike in this loop may have removed it.
    if (object->is_removed()) continue;
    const double distance = std::max(1.0, vector::distance(pos, object->get_pos()));
    strike(*object, *object, std::floor(BLAST_STRENGTH / distance * range));
  }
}

void Mobs::safe_boom(const Mob* mob, Vec3 pos, double radius) const {
  const MobSounds* sounds = mob ? &mob->kind.sounds : nullptr;
  core.effects.sound_play(sounds && !sounds->explode.empty() ? sounds->explode : DEFAULT_SOUND,
                          {.pos = pos, .max_hear_distance = sounds ? sounds->distance : DEFAULT_HEARING_DISTANCE});
  entity_physics(pos, radius);
}

void Mobs::boom(const Mob* mob, Vec3 pos, double radius) const {
  // Nodes are put at risk only with griefing on, a `tnt_boom` handler set and the place
  // unprotected.
  if (!settings.griefing || !tnt_boom || core.is_protected(to_node(pos), "")) return safe_boom(mob, pos, radius);
  const std::string sound(mob ? mob->kind.sounds.explode : DEFAULT_SOUND);
  tnt_boom(pos, {.radius = radius, .damage_radius = radius, .sound = sound});
}

}  // namespace loam::mobs
