// Rail carts: pushed by a punch, ridden, and used as chests. Far from players a cart is only a record that advances in
// coarse steps; near one it has an entity. The records are kept in the world's "railcart.txt": with an engine that
// raises on_save, at each save of the world, so that cargo and inventories always agree; else at once after each
// change and every 10 seconds.
#pragma once

#include <map>
#include <optional>

#include "default/base.h"
#include "railcart/cart.h"

namespace loam::railcart {

// Seconds.
inline constexpr double ENTITY_UPDATE_TIME = 1;
inline constexpr double OBJECT_UPDATE_TIME = 5;
inline constexpr double OBJECT_SAVE_TIME = 10;
// Nodes.
inline constexpr double RELOAD_DISTANCE = 32;
inline constexpr double SNAP_DISTANCE = 0.5;
// Nodes a second.
inline constexpr double SPEED_MIN = 0.1;
inline constexpr double SPEED_MAX = 15;

inline constexpr const char* CART_ITEM = "railcart:cart";

inline const ObjectProperties default_entity = {
    .visual = Visual::mesh, .mesh = "railcart.b3d", .textures = {"railcart.png"}};

class CartEntity;

/// The first three hooks run before what every cart does at that moment.
struct CartDefinition {
  ObjectProperties properties = default_entity;
  std::function<void(CartEntity&, std::string_view staticdata, double dtime_s)> on_activate;
  std::function<void(CartEntity&, double dtime)> on_step;
  std::function<void(CartEntity&)> get_staticdata;
  /// After each update of its motion.
  std::function<void(CartEntity&)> on_update;
  std::function<void(CartEntity&, const Punch&)> on_punch;
  std::function<void(CartEntity&, Player& clicker)> on_rightclick;
};

class Railcart {
 public:
  Railcart(Core& core, const base::Base& base);

  void register_entity(std::string_view name, CartDefinition definition);

  /// Writes the file at once; with an engine that raises on_save, leaves it to the world's next save.
  void save();
  void remove_cart(int id);
  int get_new_id() const;
  /// Null when that cart has no entity now.
  CartEntity* get_cart_entity(int id) const;
  /// Whether a player is near enough for it to have one.
  bool is_loaded(const Cart& cart) const;

  // Motion.
  std::vector<const Cart*> get_carts_in_radius(Vec3 pos, double radius) const;
  /// The nearest other cart on the way from `p1` to `p2`, or within a node beyond.
  const Cart* get_cart_in_sight(Vec3 p1, Vec3 p2) const;
  /// Seconds to cover a distance; 9999 for never.
  static double get_delta_time(double speed, double acceleration, double distance);
  static Vec3 velocity_to_dir(Vec3 velocity);
  static double velocity_to_speed(Vec3 velocity);
  /// The way that a cart standing there points: toward the highest connection.
  Vec3 get_rail_direction(Vec3 pos) const;
  /// The next rail.
  std::optional<Vec3> get_target(Vec3 pos, Vec3 velocity) const;
  /// Plans, or without an object makes, up to `time` seconds of motion. Gives the seconds until the next update.
  double update(Cart& cart, double time, Object* object) const;

  /// By id.
  std::map<int, Cart> allcarts;
  /// Seconds since the last periodic save.
  double timer = 0;

 private:
  void load_carts();
  /// False, with an error in the log, while a damaged file is still in the way.
  bool set_damaged_file_aside();
  std::string text() const;
  void save_with_world(WorldFiles& files);
  Cart& add_cart(Cart cart);
  void on_globalstep(double dtime);
  void on_step(Cart& cart, double dtime);
  void spawn_entity(int id);

  // What players do.
  void register_cart();
  bool may_handle_carts(const Object& player) const;
  HandResult place(ItemStack stack, Object* placer, const PointedThing& pointed);
  void on_punch(CartEntity& entity, const Punch& punch);
  void pick_up(CartEntity& entity, const Player& player);
  void push(CartEntity& entity, Vec3 direction) const;
  void on_rightclick(CartEntity& entity, Player& clicker) const;

  Core& core_;
  const base::Base& base_;
  std::string path_;
  /// What a damaged file holds that could not be set aside yet, and is not to be replaced before it is.
  std::optional<std::string> damaged_text_;
  const bool saves_with_world_;
  /// What the file holds, as far as this run knows.
  std::string saved_text_;
};

}  // namespace loam::railcart
