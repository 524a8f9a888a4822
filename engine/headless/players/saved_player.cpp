/*
 * Turns a player's saved state into bytes and back by way of a record. Reading is strict about
 * shape: a missing or mistyped part gives a text that says what is wrong, in place of a player.
 * Numbers out of range are brought back into it instead. The two directions share their key names,
 * so a key changed in one has to change in the other.
 */
#include "engine/headless/players/saved_player.h"

#include <algorithm>

#include "support/record.h"
#include "support/text.h"

namespace loam::headless {
namespace {

// The width is a named field, and the stacks follow as items in slot order, so a slot's place in
// the list is its index.
Record list_record(const InventoryList& list) {
  Record record;
  record.set("width", list.width);
  for (const ItemStack& stack : list.stacks) record.push_back(stack.to_string());
  return record;
}

std::optional<InventoryList> read_list(const Content& content, const Record& record) {
  const auto width = record["width"].integer();
  if (!width) return {};
  InventoryList list = {.width = *width};
  for (const Record& stack : record.items()) {
    const auto item_string = stack.text();
    // One stack that is not a text spoils the whole list, since skipping it would shift the later
    // stacks by a slot.
    if (!item_string) return {};
    list.stacks.emplace_back(content, *item_string);
  }
  return list;
}

}  // namespace

std::string encode_player(const SavedPlayer& player) {
  // Both begin as tables even when there is nothing to put in them, as decode_player turns down an
  // inventory that is not a table.
  Record inventory = Record::table(), attributes = Record::table();
  for (const auto& [name, list] : player.inventory) inventory.set(name, list_record(list));
  for (const auto& [key, value] : player.attributes) attributes.set(key, value);

  Record record;
  record.set("pos", player.pos).set("yaw", player.yaw).set("pitch", player.pitch);
  record.set("hp", player.hp).set("breath", player.breath);
  record.set("inventory", std::move(inventory)).set("attributes", std::move(attributes));
  return serialize(record);
}

std::variant<SavedPlayer, std::string> decode_player(const Content& content, std::string_view bytes) {
  const auto read = deserialize(bytes);
  if (!read) return "it cannot be read as a record";
  const Record& record = *read;
  const auto pos = record["pos"].position();
  const auto yaw = record["yaw"].number(), pitch = record["pitch"].number();
  const auto hp = record["hp"].integer(), breath = record["breath"].integer();
  if (!pos) return "it has no position";
  if (!yaw || !pitch) return "it has no direction of view";
  if (!hp) return "it has no health";
  if (!breath) return "it has no breath";
  if (!record["inventory"].is_table()) return "it has no inventory";

  // The values are given by position, so they must follow the order of the fields in SavedPlayer.
  // Health has a floor but no ceiling here: a stored -3 becomes 0, which join treats as dead.
  SavedPlayer player = {*pos, *yaw, *pitch, std::max(0, *hp), std::clamp(*breath, 0, PLAYER_MAX_BREATH)};
  for (const auto& [name, stored] : record["inventory"].fields()) {
    auto list = read_list(content, stored);
    // The player is refused rather than loaded without the list, because the next store would then
    // lose its items for good.
    if (!list) return concat("its inventory list ", quote(name), " is damaged");
    player.inventory[name] = std::move(*list);
  }
  for (const auto& [key, stored] : record["attributes"].fields()) {
    auto value = stored.text();
    if (!value) return concat("its attribute ", quote(key), " is not a text");
    player.attributes[key] = std::move(*value);
  }
  return player;
}

}  // namespace loam::headless
