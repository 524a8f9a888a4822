// What players see and hear of a mob.
#include "fauvex/mob.h"

namespace loam::mobs {
namespace {

constexpr double CHILD_SCALE = 0.5;
constexpr int MAX_VARIANT = 4;

// Scales both corners about the origin, so the box shrinks toward the object's position.
Box scaled(const Box& box, double scale) { return {box.min * scale, box.max * scale}; }

std::string_view tag_color(double health, double hp_max) {
  // The limits are rounded down. With an hp_max of 10, red goes up to 2, orange to 5 and yellow to
  // 7; anything above is green.
  const double quarter = hp_max / 4;
  if (health <= std::floor(quarter)) return "#FF0000";
  if (health <= std::floor(2 * quarter)) return "#FF6600";
  if (health <= std::floor(3 * quarter)) return "#FFFF00";
  return "#00FF00";
}

/// The plain clip or a numbered one, each as likely up to the highest number. Null when the one drawn has no frames.
const Clip* draw_variant(const MobAnimation& animation, std::string_view name, Random& random) {
  // Slot 0 holds the plain clip and slots 1 to 4 the numbered ones.
  const Clip* variants[MAX_VARIANT + 1] = {};
  int highest = 0;
  for (const Clip& clip : animation.clips) {
    // At most one more character may follow the name: "walk" accepts "walk2" but not "walking". A
    // last character that is not 1 to 4 is dropped below.
    if (!clip.name.starts_with(name) || clip.name.size() > name.size() + 1) continue;
    const bool is_plain = clip.name.size() == name.size();
    const int number = is_plain ? 0 : clip.name.back() - '0';
    if (!is_plain && (number < 1 || number > MAX_VARIANT)) continue;
    variants[number] = &clip;
    highest = std::max(highest, number);
  }
  // With "punch" and "punch2" but no "punch1", slots 0 to 2 are drawn from, and drawing 1 gives
  // null; set_animation then leaves the current clip running.
  return variants[highest > 0 ? random.between(0, highest) : 0];
}

}  // namespace

const Clip* MobAnimation::find(std::string_view name) const {
  // Matches the whole name only and ignores numbered variants, unlike draw_variant.
  for (const Clip& clip : clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

Box Mob::collisionbox() const { return child ? scaled(kind.collisionbox, CHILD_SCALE) : kind.collisionbox; }

void Mob::update_looks() {
  ObjectProperties& looks = object().edit_properties();
  looks.textures = base_texture;
  if (gotten && !kind.gotten_texture.empty()) looks.textures = kind.gotten_texture;
  // Comes after the test of gotten, so a child's texture wins when both apply.
  if (child && !kind.child_texture.empty()) looks.textures = kind.child_texture;
  looks.mesh = gotten && !kind.gotten_mesh.empty() ? kind.gotten_mesh : kind.mesh;

  const double scale = child ? CHILD_SCALE : 1;
  // Scaled from base_size each time and never from the current size, so repeated calls do not
  // shrink a child further and a grown mob regains its full size.
  looks.visual_size = {base_size.x * scale, base_size.y * scale};
  looks.collisionbox = collisionbox();
  looks.selectionbox = scaled(*kind.selectionbox, scale);
}

void Mob::update_tag() {
  ObjectProperties& looks = object().edit_properties();
  looks.nametag = nametag;
  // The colour follows the health even while the tag shows the name.
  looks.nametag_color = tag_color(health, kind.hp_max);
}

void Mob::set_animation(std::string_view name) {
  // Each blow draws its variant anew.
  const bool is_blow = name == "punch" || name == "shoot";
  // A request for "walk" while "walk2" plays changes nothing, so repeated calls do not redraw the
  // variant or restart the clip.
  if (name.empty() || (!is_blow && current_animation && contains(current_animation->name, name))) return;

  const Clip* clip = draw_variant(kind.animation, name, core().random);
  // A blow that draws the clip already set does not restart it.
  if (!clip || clip == current_animation) return;
  current_animation = clip;
  object().set_animation({
      .frames = {clip->start, clip->end},
      .speed = clip->speed.value_or(kind.animation.speed_normal),
      .loop = clip->loop,
  });
}

void Mob::mob_sound(std::string_view sound) const {
  if (sound.empty()) return;
  // Tied to the object, so the sound moves along with the mob.
  core().effects.sound_play(sound, {.object = &object(), .max_hear_distance = kind.sounds.distance});
}

}  // namespace loam::mobs
