#include "builtin/game/item_entity.h"

#include <algorithm>

#include "builtin/game/init.h"
#include "support/record.h"

namespace loam {

struct ItemEntityRules {
  Core& core;
  Map& map = core.map;
  /// 0 or less: for ever.
  double time_to_live = core.settings.get_number("item_entity_ttl").value_or(600);
  double gravity = movement_gravity(core.settings);
  bool water_flow = core.settings.get_bool("item_water_flow").value_or(true);
  const NodeSet& air = core.content.node_set({"air"});
  const NodeSet& lava = core.content.node_set({"group:lava"});
  const NodeSet& slippery = core.content.node_set({"group:slippery"});
  /// The passes of the items' steps so far, whether the next is due, and the length of the server step. A pass
  /// begins with the first item that steps after the server-step callbacks, so that an item made before it, even by
  /// one of those callbacks, is counted as one that is still to have its turn.
  std::uint64_t passes = 0;
  bool pass_is_due = false;
  double dtime = 0;
};

namespace {

constexpr double MERGE_RADIUS = 0.5;
constexpr double SLOWEST_SLIDE = 0.2;

/// Which way the liquid pulls along one side: 1 toward that neighbour, -1 away from it.
int pull_toward(const std::optional<Node>& neighbour, Node inside) {
  if (!neighbour || neighbour->def->liquidtype == LiquidType::none) return 0;
  const int drop = inside.param2 - neighbour->param2;
  return drop < -6 || (drop >= 0 && drop < 6) ? 1 : -1;
}

}  // namespace

void ItemEntity::set_item(ItemStack stack) {
  stack_ = std::move(stack);
  rest_.reset();
  if (stack_.empty()) return;

  const ItemDefinition* item = stack_.definition();
  const double fullness = std::min(1.0, static_cast<double>(stack_.count()) / stack_.stack_max());
  const double size = 0.2 + 0.1 * std::cbrt(fullness);
  ObjectProperties& properties = object().edit_properties();
  properties.is_visible = true;
  properties.visual = Visual::wielditem;
  properties.textures = {item ? stack_.name() : "unknown"};
  properties.visual_size = {size, size};
  properties.collisionbox = {-size, -0.75 * size, -size, size, 0.75 * size, size};
  properties.selectionbox = Box{-size, -size, -size, size, size, size};
  properties.automatic_rotate = PI * 0.5 * 0.15 / size;
  properties.wield_item = itemstring();
  properties.glow = item && item->type == ItemType::node ? item->light_source : 0;
  properties.infotext = item ? item->description : "";
}

double ItemEntity::age_now() const { return aged_in_ == rules_.passes ? age : age + rules_.dtime; }

void ItemEntity::on_activate(std::string_view staticdata, double dtime_s) {
  aged_in_ = rules_.passes;
  const bool is_record = staticdata.starts_with("return");
  const Record saved = is_record ? deserialize(staticdata).value_or(Record()) : Record().set("itemstring", staticdata);
  age = saved["age"].number().value_or(0) + dtime_s;
  dropped_by = saved["dropped_by"].text().value_or("");

  object().set_armor_groups({{"immortal", 1}, {"silent", 1}});
  object().set_velocity({0, 2, 0});
  object().set_acceleration({0, -rules_.gravity, 0});
  set_item(rules_.core.stack(saved["itemstring"].text().value_or("")));
}

std::string ItemEntity::snapshot() const {
  Record saved;
  saved.set("itemstring", itemstring()).set("age", age);
  if (!dropped_by.empty()) saved.set("dropped_by", dropped_by);
  return serialize(saved);
}

void ItemEntity::on_step(double dtime) {
  if (std::exchange(rules_.pass_is_due, false)) ++rules_.passes;
  age += dtime;
  aged_in_ = rules_.passes;
  if (rules_.time_to_live > 0 && age > rules_.time_to_live) return spend();
  if (!is_undisturbed()) move_and_merge();
}

// An item at rest need not look for neighbours: any that comes near is in motion, and looks for it.
bool ItemEntity::is_undisturbed() {
  if (!rest_ || object().get_pos() != rest_->pos || object().get_velocity() != Vec3{}) return false;
  const Map& map = rules_.map;
  const std::uint64_t revision = map.revision();
  if (std::exchange(rest_->map_revision, revision) == revision) return true;
  return map.get_node(rest_->cell_below).id == rest_->below && map.get_node(to_node(rest_->pos)).id == rest_->inside;
}

void ItemEntity::move_and_merge() {
  rest_.reset();
  const Map& map = rules_.map;
  const Vec3 pos = object().get_pos();
  const NodePos cell_below = to_node(pos.raised(object().get_properties().collisionbox.min.y - 0.05));
  const auto below = map.get_node_or_nil(cell_below), inside = map.get_node_or_nil(to_node(pos));

  if (below && below->is_ignore()) return spend();
  if (below && rules_.lava.contains(*below)) return burn();
  if (rules_.water_flow && inside && inside->def->liquidtype == LiquidType::flowing) return drift(*inside);
  free_from(inside);
  const bool settled = settle_on(below);
  const bool merged = merge_with_neighbours();
  if (!settled || merged) return;
  rest_ = {pos, map.revision(), cell_below, below ? below->id : CONTENT_IGNORE, inside ? inside->id : CONTENT_IGNORE};
}

void ItemEntity::burn() {
  const Vec3 pos = object().get_pos();
  Effects& effects = rules_.core.effects;
  effects.sound_play("default_cool_lava", {.pos = pos, .max_hear_distance = 10});
  spend();
  effects.add_particlespawner({
      .amount = 3,
      .time = 0.1,
      .minpos = pos + Vec3{-0.1, 0.1, -0.1},
      .maxpos = pos + Vec3{0.1, 0.2, 0.1},
      .minvel = {0, 2.5, 0},
      .maxvel = {0, 2.5, 0},
      .minacc = {-0.15, -0.02, -0.15},
      .maxacc = {0.15, -0.01, 0.15},
      .minexptime = 4,
      .maxexptime = 6,
      .minsize = 2,
      .maxsize = 4,
      .texture = "item_smoke.png",
  });
}

void ItemEntity::drift(Node inside) {
  const Vec3 pos = object().get_pos();
  Vec3 pull;
  for (const Vec3 side : {Vec3{-1, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{0, 0, 1}})
    pull = pull + side * pull_toward(rules_.map.get_node_or_nil(to_node(pos + side * 1.01)), inside);
  object().set_velocity(vector::normalize(pull).raised(object().get_velocity().y));

  // It does not merge by itself while it drifts, but one that rests on the bank may absorb it.
  for (const Object* near : rules_.core.objects.get_objects_inside_radius(pos, MERGE_RADIUS))
    if (auto* item = near->entity<ItemEntity>()) item->rest_.reset();
}

void ItemEntity::free_from(const std::optional<Node>& inside) {
  if (stuck_ || !inside) return;
  const ItemDefinition& node = *inside->def;
  if (!node.registered || !node.walkable || node.drawtype != DrawType::normal) return;
  if (const auto free = rules_.map.find_node_near(to_node(object().get_pos()), 1, rules_.air))
    object().set_pos(*free);
  else
    stuck_ = true;
}

bool ItemEntity::settle_on(const std::optional<Node>& below) {
  const Vec3 velocity = object().get_velocity();
  Vec3 acceleration{0, -rules_.gravity, 0};
  bool moving = velocity != Vec3{};
  if (below && below->def->registered) {
    const bool slides = below->def->walkable && rules_.slippery.contains(*below) &&
                        std::max(std::abs(velocity.x), std::abs(velocity.z)) > SLOWEST_SLIDE;
    if (slides) acceleration = acceleration - Vec3{velocity.x, 0, velocity.z} * 4 / (below->group("slippery") + 4);
    moving = !below->def->walkable || slides || velocity.y != 0;
  }
  object().set_acceleration(moving ? acceleration : Vec3{});
  if (!moving) object().set_velocity({});
  return !moving;
}

bool ItemEntity::merge_with_neighbours() {
  bool merged = false;
  for (const Object* near : rules_.core.objects.get_objects_inside_radius(object().get_pos(), MERGE_RADIUS))
    if (auto* other = near->entity<ItemEntity>()) merged |= try_merge_with(*other);
  return merged;
}

bool ItemEntity::try_merge_with(ItemEntity& other) {
  // Items of one age never merge. That covers the item itself, and keeps the single drops of one dig apart. The ages
  // are compared as of this moment, since the other may not have had its turn in this step yet.
  if (other.age_now() == age_now() || stack_.empty() || !stack_.stacks_with(other.stack_)) return false;
  const int total = stack_.count() + other.stack_.count(), stack_max = stack_.stack_max();
  if (total > stack_max) return false;

  object().set_pos(other.object().get_pos().raised(0.15 * other.stack_.count() / stack_max));
  age = 0;
  stack_.set_count(total);
  set_item(stack_);
  other.spend();
  return true;
}

void ItemEntity::give_to(const Object& collector) {
  set_item(collector.get_inventory().add_item("main", stack_));
  if (stack_.empty()) spend();
}

void ItemEntity::on_punch(const Punch& punch) {
  if (punch.hitter && punch.hitter->get_inventory())
    give_to(*punch.hitter);
  else
    spend();
}

void ItemEntity::spend() {
  stack_ = {};
  object().remove();
}

void load_item_entity(Core& core) {
  const ObjectProperties properties{
      .hp_max = 1,
      .physical = true,
      .collide_with_objects = false,
      .collisionbox = {-0.3, -0.3, -0.3, 0.3, 0.3, 0.3},
      .visual = Visual::wielditem,
      .visual_size = {0.4, 0.4},
      .is_visible = false,
  };
  // The definition outlives its entities, and with it the rules that they share.
  const auto rules = std::make_shared<ItemEntityRules>(ItemEntityRules{core});
  core.register_globalstep([rules](double dtime) {
    rules->pass_is_due = true;
    rules->dtime = dtime;
  });
  const auto create = [rules] { return std::make_unique<ItemEntity>(*rules); };
  core.register_entity(concat(':', ITEM_ENTITY), {.initial_properties = properties, .create = create});
}

}  // namespace loam
