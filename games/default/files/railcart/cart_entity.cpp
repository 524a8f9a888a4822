/*
 * Ties an entity to the record of its cart, and hands the engine's calls on to the hooks of its
 * kind. The record outlives the entity, so the two are matched anew on each use.
 */
#include "railcart/cart_entity.h"

namespace loam::railcart {

Cart* CartEntity::cart() const {
  Cart* cart = lookup(railcart_.allcarts, cart_id);
  // The link must hold from both sides: an entity whose record has since got another body finds no
  // cart.
  return cart && cart->entity == object().ref() ? cart : nullptr;
}

Player* CartEntity::driver() const {
  Player* player = rider.player();
  return player && player->get_attach() == &object() ? player : nullptr;
}

void CartEntity::on_activate(std::string_view staticdata, double dtime_s) {
  if (kind_.on_activate) kind_.on_activate(*this, staticdata, dtime_s);
  object().set_armor_groups({{"immortal", 1}});
  if (staticdata == snapshot()) object().remove();
}

void CartEntity::on_step(double dtime) {
  if (kind_.on_step) kind_.on_step(*this, dtime);
  Cart* record = cart();
  // The hook above may have removed the entity or its cart.
  if (!record || object().is_removed()) return;
  timer -= dtime;
  if (timer > 0) return;
  timer = railcart_.update(*record, ENTITY_UPDATE_TIME, &object());
  if (kind_.on_update) kind_.on_update(*this);
}

void CartEntity::on_punch(const Punch& punch) {
  if (kind_.on_punch) kind_.on_punch(*this, punch);
}

void CartEntity::on_rightclick(Player& clicker) {
  if (kind_.on_rightclick) kind_.on_rightclick(*this, clicker);
}

std::string CartEntity::get_staticdata() {
  if (kind_.get_staticdata) kind_.get_staticdata(*this);
  if (Cart* record = cart(); record && !railcart_.is_loaded(*record)) {
    // With its timer at 0 the record is due at once, and goes on without the entity.
    record->timer = 0;
    object().remove();
  }
  return snapshot();
}

}  // namespace loam::railcart
