// One player's client: everything that it can send to the server.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/api/item_definition.h"
#include "engine/api/player.h"

namespace loam::headless {

/// Why the engine turned an action down. Nothing: it was carried out, which includes the rules declining it.
using Refusal = std::optional<std::string>;

struct Slot {
  InventoryLocation location;
  std::string list;
  /// From 0.
  int index = 0;
};

/// A form on a player's screen.
struct ShownForm {
  /// "" is the inventory form.
  std::string name;
  std::string formspec;
};

/// The form name of a node's form: "X,Y,Z".
inline std::string node_form_name(NodePos pos) { return concat(pos.x, ',', pos.y, ',', pos.z); }

/// Reach is not checked. A connection ends when its player leaves, which any action can bring about: look it up anew
/// for each.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual Player& player() = 0;
  virtual const std::map<HudId, HudElement>& hud() const = 0;
  virtual void leave() = 0;
  /// The form shown last, until its own name is submitted with a "quit" field, or the player dies or respawns.
  /// Nothing when none is open: then the player can open only the inventory form.
  virtual const std::optional<ShownForm>& open_form() const = 0;

  /// Through this player's client environment.
  virtual Refusal say(std::string_view message) = 0;
  /// The form name "" is the inventory form; a node's form is named by its position. A "quit" field closes the form.
  virtual Refusal submit(std::string_view formname, const Fields& fields) = 0;
  /// Closes the death form.
  virtual Refusal respawn() = 0;

  virtual Refusal move(Vec3 pos) = 0;
  /// Radians: the horizontal look angle, and the pitch.
  virtual void face(double yaw, double pitch) = 0;
  virtual void hold(Controls keys) = 0;
  /// A slot of "main", from 0.
  virtual Refusal wield(int index) = 0;

  /// Punches the node, then digs it if the wielded item or the hand can.
  virtual Refusal dig(NodePos pos) = 0;
  /// A node or an object, as after a full wind-up.
  virtual Refusal punch(const PointedThing& target) = 0;
  /// A right-click.
  virtual Refusal click(const PointedThing& target) = 0;
  /// The wielded item's on_use.
  virtual Refusal use(const PointedThing& target) = 0;
  /// Without a count, the whole stack.
  virtual Refusal drop(std::optional<int> count) = 0;
  /// Through the allow and on callbacks. Taking from "craftpreview" crafts.
  virtual Refusal put(const Slot& from, const Slot& to, std::optional<int> count) = 0;
  /// Crafts once into "main". A pattern (rows of item names, "" for an empty cell) first lays one of each item from
  /// "main" into the grid; they go back when nothing matches.
  virtual Refusal craft(const std::vector<Names>& pattern) = 0;
};

}  // namespace loam::headless
