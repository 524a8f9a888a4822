/*
 * Turns carts into text for saving and reads them back. format_carts() makes a record of each cart
 * and serializes the list; parse_carts() goes the other way. The two directions must agree on the
 * keys, and what to_record() leaves out, to_cart() has to fill with the same default. One
 * unreadable cart spoils the whole text.
 */
#include "railcart/cart.h"

#include "support/record.h"

namespace loam::railcart {
namespace {

std::optional<SavedCart> to_cart(const Record& record) {
  const auto id = record["id"].integer();
  const auto pos = record["pos"].position();
  // Without a position and an id from 1 up there is no cart. The other fields have a fallback or
  // may stay empty; `prev`, for one, falls back to the position.
  if (!id || *id < 1 || !pos) return {};

  SavedCart saved{{
      .id = *id,
      .pos = *pos,
      .target = record["target"].position(),
      .prev = record["prev"].position().value_or(*pos),
      .accel = record["accel"].number(),
      .dir = record["dir"].position().value_or(Vec3{}),
      .vel = record["vel"].position().value_or(Vec3{}),
      .acc = record["acc"].position().value_or(Vec3{}),
      .timer = record["timer"].number().value_or(0),
      .name = record["name"].text().value_or(CART_ENTITY),
  }};
  // An item that is not text becomes an empty string and not a gap, so later slots keep their
  // places.
  for (const Record& item : record["inv"].items()) saved.inv.push_back(item.text().value_or(""));
  return saved;
}

Record to_record(const SavedCart& saved) {
  const Cart& cart = saved.cart;
  Record record;
  record.set("id", cart.id).set("pos", cart.pos).set("prev", cart.prev).set("dir", cart.dir);
  record.set("vel", cart.vel).set("acc", cart.acc).set("timer", cart.timer).set("inv", Record::list(saved.inv));
  if (cart.target) record.set("target", *cart.target);
  if (cart.accel) record.set("accel", *cart.accel);
  if (cart.name != CART_ENTITY) record.set("name", cart.name);
  return record;
}

}  // namespace

std::optional<std::vector<SavedCart>> parse_carts(std::string_view text) {
  const auto list = deserialize(text);
  // An empty list passes and gives an empty vector, which is not the same as nothing.
  if (!list || !list->is_table() || !list->fields().empty()) return {};
  std::vector<SavedCart> carts;
  for (const Record& record : list->items()) {
    auto cart = to_cart(record);
    if (!cart) return {};
    carts.push_back(std::move(*cart));
  }
  return carts;
}

std::string format_carts(const std::vector<SavedCart>& carts) {
  Record list = Record::table();
  for (const SavedCart& cart : carts) list.push_back(to_record(cart));
  return serialize(list);
}

}  // namespace loam::railcart
