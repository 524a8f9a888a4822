#include "railcart/railcart.h"

#include <algorithm>

#include "default/damaged_file.h"
#include "railcart/cart_entity.h"
#include "rails/rails.h"
#include "support/files.h"

namespace loam::railcart {
namespace {

constexpr int CART_SLOTS = 32;
constexpr std::string_view CART_FILE = "railcart.txt";

}  // namespace

Railcart::Railcart(Core& core, const base::Base& base)
    : core_(core), base_(base), path_(core.world_file(CART_FILE)), saves_with_world_(core.server.raises_on_save()) {
  load_carts();
  // A damaged file is what the file holds, so that the first save sets it aside.
  saved_text_ = damaged_text_.value_or(text());
  register_cart();
  core.register_globalstep(hook(&Railcart::on_globalstep, *this));
  core.register_on_shutdown([this] { save(); });
  core.register_on_save(hook(&Railcart::save_with_world, *this));
}

void Railcart::register_entity(std::string_view name, CartDefinition definition) {
  const ObjectProperties properties = definition.properties;
  // The definition outlives its entities, and with it the kind that they share.
  const auto create = [this, kind = std::move(definition)] { return std::make_unique<CartEntity>(*this, kind); };
  core_.register_entity(name, {.initial_properties = properties, .create = create});
}

void Railcart::load_carts() {
  const FileText file = read_at_load(path_);
  if (file.is_missing()) return;
  // Its text is no list of carts: it is kept for the user, and the world goes on without carts. It goes aside with the
  // first save, so that a start that is refused after this module has loaded leaves the folder as it was.
  const auto carts = parse_carts(*file.text);
  if (!carts) {
    core_.log(LogLevel::error, "[railcart] ", path_, " is damaged; the world starts without carts, and the first save ",
              "sets it aside");
    damaged_text_ = *file.text;
    return;
  }
  for (const auto& [saved, items] : *carts) {
    const InvRef cargo = add_cart(saved).inv;
    for (int slot = 0; slot < std::ssize(items); ++slot) cargo.set_stack("main", slot, core_.stack(items[slot]));
  }
}

/// A rename that failed, on a disk error say, is tried again at each save that has carts to write, so that they are
/// saved once it works.
bool Railcart::set_damaged_file_aside() {
  if (!damaged_text_) return true;
  const auto aside = set_file_aside(path_, ".bad");
  if (aside)
    core_.log(LogLevel::warning, "[railcart] ", path_, " is damaged, and is kept as ", *aside);
  else
    core_.log(LogLevel::error, "[railcart] ", path_,
              " is damaged, and cannot be set aside: no carts are saved until it is");
  if (aside) damaged_text_.reset();
  return aside.has_value();
}

void Railcart::save() {
  // The world's next save takes them: a write of its own could get ahead of the players' inventories.
  if (saves_with_world_) return;
  std::string now = text();
  // While a damaged file is in the way, only a save with carts to write tries again to set it aside.
  if (damaged_text_ && (now == saved_text_ || !set_damaged_file_aside())) return;
  saved_text_ = std::move(now);
  if (const std::error_code error = write_file(path_, saved_text_))
    core_.log(LogLevel::error, "[railcart] ", path_, " cannot be written: ", error.message());
}

std::string Railcart::text() const {
  std::vector<SavedCart> carts;
  for (const auto& [id, cart] : allcarts) {
    Names& items = carts.emplace_back(SavedCart{cart}).inv;
    for (const ItemStack& stack : cart.inv.get_list("main")) items.push_back(stack.to_string());
  }
  return format_carts(carts);
}

void Railcart::save_with_world(WorldFiles& files) {
  std::string now = text();
  if (now == saved_text_) return;
  // A damaged file goes aside with the save that replaces it, all or nothing.
  if (damaged_text_) {
    const auto aside = base::keep_aside_with_save(core_, files, CART_FILE, *damaged_text_, ".bad", "carts");
    if (!aside) return;
    core_.log(LogLevel::warning, "[railcart] ", path_, " is damaged, and is kept as ", *aside,
              " with the world's save");
    damaged_text_.reset();
  }
  files.write(CART_FILE, now, FileAccess::usual);
  saved_text_ = std::move(now);
}

Cart& Railcart::add_cart(Cart cart) {
  if (allcarts.contains(cart.id)) cart.id = get_new_id();
  const auto save_carts = [this](auto&&...) { save(); };
  cart.inv = core_.create_detached_inventory(
      concat("railcart_", cart.id),
      {
          // One item at a time, and none once the cart has been picked up.
          .allow_put = [this, id = cart.id](auto&&...) { return allcarts.contains(id) ? 1 : 0; },
          .on_put = save_carts,
          .on_take = save_carts,
      });
  cart.inv.set_size("main", CART_SLOTS);
  return allcarts.emplace(cart.id, cart).first->second;
}

void Railcart::remove_cart(int id) {
  if (allcarts.erase(id) != 0) save();
}

int Railcart::get_new_id() const { return allcarts.empty() ? 1 : allcarts.rbegin()->first + 1; }

CartEntity* Railcart::get_cart_entity(int id) const {
  const Cart* cart = lookup(allcarts, id);
  return cart ? cart->entity.entity<CartEntity>() : nullptr;
}

bool Railcart::is_loaded(const Cart& cart) const {
  return std::ranges::any_of(core_.players.get_connected_players(), [&](const Player* player) {
    return rails::get_distance(player->get_pos(), cart.pos) <= RELOAD_DISTANCE;
  });
}

void Railcart::on_globalstep(double dtime) {
  // By id, because the hooks of an entity that is spawned may remove any cart.
  for (auto entry = allcarts.begin(); entry != allcarts.end();) {
    const int id = entry->first;
    on_step(entry->second, dtime);
    entry = allcarts.upper_bound(id);
  }
  timer += dtime;
  if (timer <= OBJECT_SAVE_TIME) return;
  save();
  timer = 0;
}

void Railcart::on_step(Cart& cart, double dtime) {
  cart.timer -= dtime;
  if (cart.timer > 0) return;
  cart.timer = OBJECT_UPDATE_TIME;
  if (cart.entity.get()) return;
  if (is_loaded(cart))
    spawn_entity(cart.id);
  else
    cart.timer = update(cart, OBJECT_UPDATE_TIME, nullptr);
}

void Railcart::spawn_entity(int id) {
  Object* object = core_.objects.add_entity(allcarts.at(id).pos, allcarts.at(id).name);
  if (!object) return;
  Cart* cart = lookup(allcarts, id);
  if (!cart) return object->remove();
  if (auto* entity = object->entity<CartEntity>()) entity->cart_id = id;
  cart->entity = object->ref();
  object->set_velocity(cart->vel);
  object->set_acceleration(cart->acc);
}

}  // namespace loam::railcart
