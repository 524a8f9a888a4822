#include "engine/headless/objects/physics.h"

#include <algorithm>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/objects/node_boxes.h"

namespace loam::headless {
namespace {

constexpr int X = 0, Y = 1, Z = 2;
/// Faces closer than this touch; they do not overlap.
constexpr double TOUCH = 1e-7;
/// A body whose feet are no deeper than this in the ground is set on top of it, and does not sink on.
constexpr double MAX_LIFT = 0.5 + TOUCH;
/// How far from a body's position its box counts, which bounds the cost of a sweep.
constexpr double MAX_EXTENT = 8;
constexpr int FOR_EVER = 1'000'000'000;

template <int AXIS, class Point>
auto& along(Point& point) {
  if constexpr (AXIS == X)
    return point.x;
  else if constexpr (AXIS == Y)
    return point.y;
  else
    return point.z;
}

Vec3 bounded(Vec3 corner) {
  return vector::apply(corner, [](double extent) { return std::max(-MAX_EXTENT, std::min(MAX_EXTENT, extent)); });
}

/// How many strides a face can take before it touches the border of its cell. Below 1 when it touches one already.
double steps_within_cell(double face, double stride) {
  if (stride == 0) return FOR_EVER;
  const double margin = 2 * TOUCH * sign(stride);
  const double border = nearest_cell(face - margin) + 0.5 * sign(stride);
  return (border - margin - face) / stride;
}

/// The leading face of a box on its way along one axis.
template <int AXIS>
struct Sweep {
  static constexpr int U = AXIS == X ? Y : X;
  static constexpr int V = AXIS == Z ? Y : Z;

  Sweep(const Box& box, double distance)
      : box(box),
        direction(distance > 0 ? 1 : -1),
        start(along<AXIS>(distance > 0 ? box.max : box.min)),
        end(start + distance) {}

  /// Ends the way at a face that looks toward the box, if that lies on it.
  void meet_face(double face) {
    const double allowed_overlap = AXIS == Y && direction < 0 ? MAX_LIFT : TOUCH;
    if ((face - start) * direction < -allowed_overlap || (face - end) * direction > 0) return;
    end = face;
    blocked = true;
  }

  void meet_boxes(const ItemDefinition& node, int param2, NodePos pos) {
    for (const Box& part : node_boxes(node, param2)) {
      const Box obstacle = {part.min + pos, part.max + pos};
      if (overlaps<U>(obstacle) && overlaps<V>(obstacle))
        meet_face(along<AXIS>(direction > 0 ? obstacle.min : obstacle.max));
    }
  }

  template <int ACROSS>
  bool overlaps(const Box& obstacle) const {
    return along<ACROSS>(obstacle.min) < along<ACROSS>(box.max) - TOUCH &&
           along<ACROSS>(obstacle.max) > along<ACROSS>(box.min) + TOUCH;
  }

  /// The first and the last cell that the box covers across its way.
  template <int ACROSS>
  std::pair<int, int> cells() const {
    const int first = nearest_cell(along<ACROSS>(box.min) + TOUCH);
    return {first, std::max(first, nearest_cell(along<ACROSS>(box.max) - TOUCH))};
  }

  Box box;
  int direction;
  double start, end;
  bool blocked = false;
};

}  // namespace

struct Physics::Mover {
  Vec3 pos;
  Box shape;
  bool met_shaped_node = false;
};

template <int AXIS>
bool Physics::slide(Mover& mover, double distance) const {
  using Way = Sweep<AXIS>;
  Way way({mover.pos + mover.shape.min, mover.pos + mover.shape.max}, distance);
  way.meet_face(way.direction * (MAP_LIMIT + 0.5 - TOUCH / 2));
  const auto [first_u, last_u] = way.template cells<Way::U>();
  const auto [first_v, last_v] = way.template cells<Way::V>();

  NodePos pos;
  int &layer = along<AXIS>(pos), &u = along<Way::U>(pos), &v = along<Way::V>(pos);
  // A box that has grown or was spawned into a wall beside it finds no ledge between the wall's nodes.
  const auto is_seam_in_wall = [&] {
    return AXIS == Y && distance < 0 && (pos.x != nearest_cell(mover.pos.x) || pos.z != nearest_cell(mover.pos.z)) &&
           content_.traits(map_.cell_at(pos.above()).id).full_cube;
  };

  layer = nearest_cell(way.start + way.direction * TOUCH);
  do {
    for (v = first_v; v <= last_v; ++v)
      for (u = first_u; u <= last_u; ++u) {
        const Cell cell = map_.cell_at(pos);
        const NodeTraits& traits = content_.traits(cell.id);
        if (traits.full_cube || cell.id == CONTENT_IGNORE) {
          const double face = layer - way.direction * 0.5;
          const bool met_already = way.blocked && way.end == face;
          if (!met_already && !is_seam_in_wall()) way.meet_face(face);
        } else if (traits.walkable) {
          way.meet_boxes(content_.definition(cell.id), cell.param2, pos);
          mover.met_shaped_node = true;
        }
      }
    layer += way.direction;
  } while ((way.end - layer) * way.direction > -0.5);

  if (way.blocked)
    along<AXIS>(mover.pos) = way.end - along<AXIS>(distance > 0 ? mover.shape.max : mover.shape.min);
  else
    along<AXIS>(mover.pos) += distance;
  return !way.blocked;
}

template <int AXIS>
bool Physics::walk(Mover& mover, double distance, double stepheight) const {
  const Vec3 start = mover.pos;
  if (slide<AXIS>(mover, distance)) return true;
  if (!(stepheight > 0)) return false;

  Mover climber = mover;
  climber.pos = start;
  slide<Y>(climber, std::min(stepheight, MAX_EXTENT));
  const bool arrived = slide<AXIS>(climber, distance);
  const bool got_further = (along<AXIS>(climber.pos) - along<AXIS>(mover.pos)) * sign(distance) > TOUCH;
  if (!got_further && !arrived) return false;
  if (climber.pos.y > start.y) slide<Y>(climber, start.y - climber.pos.y);
  mover = climber;
  return arrived;
}

Physics::Motion Physics::collide(Body& body, Vec3 way) const {
  const ObjectProperties& properties = body.properties;
  Mover mover = {body.pos, {bounded(properties.collisionbox.min), bounded(properties.collisionbox.max)}};
  const bool stopped_vertically = way.y != 0 && !slide<Y>(mover, way.y);
  if (stopped_vertically) body.velocity.y = 0;
  const bool grounded = stopped_vertically && way.y < 0;

  // A body in mid-jump does not climb, or it would clear walls higher than both its jump and its step.
  const double stepheight = grounded || body.acceleration.y >= 0 ? properties.stepheight : 0;
  if (way.x != 0 && !walk<X>(mover, way.x, stepheight)) body.velocity.x = 0;
  if (way.z != 0 && !walk<Z>(mover, way.z, stepheight)) body.velocity.z = 0;
  if (!is_valid_pos(mover.pos)) {
    // Only a box that leaves out its own position gets here.
    body.velocity = {};
    return {body.pos};
  }

  // On full cubes, a walker meets nothing new until its box covers other cells.
  const Vec3 pull = body.acceleration;
  if (!grounded || mover.met_shaped_node || pull.x != 0 || pull.y >= 0 || pull.z != 0) return {mover.pos};
  const Box box = {body.pos + mover.shape.min, body.pos + mover.shape.max};
  const double steps = std::min({steps_within_cell(box.min.x, way.x), steps_within_cell(box.max.x, way.x),
                                 steps_within_cell(box.min.z, way.z), steps_within_cell(box.max.z, way.z)});
  return {mover.pos, to_int(steps) - 1};
}

Physics::Motion Physics::advance(Body& body, double dtime) const {
  const Vec3 velocity = body.velocity;
  if (velocity == Vec3() && body.acceleration == Vec3()) return {body.pos, FOR_EVER};
  const Vec3 way = (velocity + body.acceleration * (dtime / 2)) * dtime;
  if (const Vec3 faster = velocity + body.acceleration * dtime; faster.is_finite()) body.velocity = faster;
  if (!body.properties.physical) return {body.pos + way};

  const Motion motion = collide(body, way);
  const bool rests = motion.pos == body.pos && velocity == Vec3() && body.velocity == Vec3();
  return rests ? Motion{body.pos, FOR_EVER} : motion;
}

}  // namespace loam::headless
