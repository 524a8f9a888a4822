// A chaser that is stuck or has lost sight of its target looks for a way round, and may make one.
#include "builtin/game/item_entity.h"
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

constexpr double HEADWAY = 0.5;
constexpr double STUCK_SECONDS = 3;
constexpr double STUCK_ON_PATH_SECONDS = 10;
/// After a failed search the stuck timer starts from here.
constexpr double RETRY_HEAD_START = 1;
constexpr double LEAVE_PATH_DELAY = 1;

constexpr double EYE_HEIGHT = 0.5, TARGET_HEAD_HEIGHT = 1.5, ANKLE_HEIGHT = 0.25;
constexpr double SIGHT_STEP = 0.2;
constexpr double GROUND_DEPTH = 4;
constexpr int SEARCH_DISTANCE = 16;
constexpr int FEARLESS_DROP = 6;

void time_being_stuck(Path& path, Vec3 pos, double dtime) {
  const Vec3 moved = pos - std::exchange(path.lastpos, pos);
  path.stuck_timer = std::abs(moved.x) + std::abs(moved.z) < HEADWAY ? path.stuck_timer + dtime : 0;
}

void leave_path_soon(const Mob& mob) {
  mob.core().after(LEAVE_PATH_DELAY, [ref = mob.object().ref()] {
    if (Mob* chaser = ref.entity<Mob>()) chaser->path.following = false;
  });
}

bool needs_search(Mob& mob, Vec3 target) {
  Path& path = mob.path;
  const Vec3 eye = mob.pos().raised(EYE_HEIGHT);
  const bool has_sight = !mob.core().map.line_of_sight(eye, target.raised(TARGET_HEAD_HEIGHT), SIGHT_STEP).blocker;
  const bool had_sight = std::exchange(path.had_sight, has_sight);
  if (has_sight && !had_sight) leave_path_soon(mob);

  const bool is_stuck = path.stuck_timer > (path.following ? STUCK_ON_PATH_SECONDS : STUCK_SECONDS);
  if (is_stuck) path.stuck_timer = 0;
  if (is_stuck && has_sight) leave_path_soon(mob);

  // Leaving the target's level always calls for a search, and coming level with it calls one off.
  const bool is_level = std::abs(mob.pos().y - target.y) <= mob.stepheight;
  if (std::exchange(path.was_level, is_level) != is_level) return !is_level;
  return is_stuck || (had_sight && !has_sight);
}

/// The middle of the mob's cell, brought down to the ground if that is near.
Vec3 starting_point(const Mob& mob) {
  Vec3 start = vector::round(mob.pos());
  start.y = mob.pos().y;
  if (const auto ground = mob.core().map.line_of_sight(start, start.raised(-GROUND_DEPTH)).blocker)
    start.y = ground->y + 1;
  return start;
}

/// The free cell that the target stands in. Its position may be a node above that, as a zombie's is, or inside the
/// cell of the snow or the slab that it stands on.
NodePos end_point(const Map& map, const Object& target) {
  const Mob* mob = target.entity<Mob>();
  const NodePos feet = to_node(target.get_pos().raised(mob ? mob->collisionbox().min.y + ANKLE_HEIGHT : 0));
  return map.get_node(feet).def->walkable ? feet.above() : feet;
}

bool is_diggable(Node node) {
  const Groups& groups = node.def->groups;
  return !node.is_air() && !node.is_ignore() && node.def->registered && !groups.has("level") &&
         !groups.has("unbreakable") && !groups.has("liquid");
}

void dig(Core& core, NodePos pos) {
  const Node node = core.map.get_node(pos);
  if (!is_diggable(node) || core.is_protected(pos, "")) return;
  core.map.remove_node(pos);
  spawn_item(core, pos, node.name());
}

void build_up(Mob& mob, Vec3 start) {
  Core& core = mob.core();
  const ItemDefinition& footing = *mob.standing_in.def;
  if ((footing.buildable_to || footing.groups.has("liquid")) && !core.is_protected(to_node(start), ""))
    core.map.set_node(to_node(start), mob.mobs().fallback_node);
  dig(core, to_node(start.raised(std::ceil(mob.collisionbox().max.y) + 1)));
  mob.object().set_pos(start.raised(2));
}

void dig_doorway(Mob& mob, Vec3 start) {
  const NodePos ahead = to_node(start + mob.object().get_look_dir());
  dig(mob.core(), ahead);
  dig(mob.core(), ahead.above());
}

void search(Mob& mob, Object& target) {
  const MobKind& kind = mob.kind;
  const Vec3 start = starting_point(mob);
  const NodePos end = end_point(mob.core().map, target);
  const PathLimits limits{
      .search_distance = SEARCH_DISTANCE,
      .max_jump = to_int(mob.stepheight),
      .max_drop = kind.fear_height == 0 ? FEARLESS_DROP : to_int(kind.fear_height),
  };
  mob.path.way = mob.core().map.find_path(to_node(start), end, limits);
  mob.path.following = mob.path.way.has_value();
  mob.restart_attack(target);

  if (mob.path.way) {
    mob.mob_sound(kind.sounds.war_cry);
    return mob.set_velocity(mob.walk_velocity);
  }
  if (kind.pathfinding == Pathfinding::dig_and_build && mob.mobs().settings.griefing)
    start.y < end.y ? build_up(mob, start) : dig_doorway(mob, start);
  mob.path.stuck_timer = RETRY_HEAD_START;
  mob.mob_sound(kind.sounds.random);
}

}  // namespace

void Mob::smart_mobs(Object& target, double dtime) {
  time_being_stuck(path, pos(), dtime);
  if (needs_search(*this, target.get_pos())) search(*this, target);
}

}  // namespace loam::mobs
