// The body that a cart has while a player is near. The engine never restores one: the record spawns it anew.
#pragma once

#include "railcart/railcart.h"

namespace loam::railcart {

class CartEntity final : public Entity {
 public:
  CartEntity(Railcart& railcart, const CartDefinition& kind) : railcart_(railcart), kind_(kind) {}

  /// Null for an entity that no record has spawned, and once the cart has been picked up.
  Cart* cart() const;
  /// Null also once the driver has left the game, or has been taken out of the cart by something else.
  Player* driver() const;

  void on_activate(std::string_view staticdata, double dtime_s) override;
  void on_step(double dtime) override;
  void on_punch(const Punch& punch) override;
  void on_rightclick(Player& clicker) override;
  std::string snapshot() const override { return "expired"; }
  std::string get_staticdata() override;

  int cart_id = 0;
  ObjectRef rider;
  /// Seconds until its next update.
  double timer = 0;

 private:
  Railcart& railcart_;
  const CartDefinition& kind_;
};

}  // namespace loam::railcart
