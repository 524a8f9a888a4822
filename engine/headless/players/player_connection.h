// The server's end of a player's connection. Each action is one event, done in that player's name.
#pragma once

#include "engine/headless/players/connection.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

class ConnectedPlayer;

class PlayerConnection final : public Connection {
 public:
  PlayerConnection(const Subsystems& world, ConnectedPlayer& player) : world_(world), player_(player) {}

  Player& player() override;
  const std::map<HudId, HudElement>& hud() const override;
  void leave() override;
  const std::optional<ShownForm>& open_form() const override;

  Refusal say(std::string_view message) override;
  Refusal submit(std::string_view formname, const Fields& fields) override;
  Refusal respawn() override;

  Refusal move(Vec3 pos) override;
  void face(double yaw, double pitch) override;
  void hold(Controls keys) override;
  Refusal wield(int index) override;

  Refusal dig(NodePos pos) override;
  Refusal punch(const PointedThing& target) override;
  Refusal click(const PointedThing& target) override;
  Refusal use(const PointedThing& target) override;
  Refusal drop(std::optional<int> count) override;
  Refusal put(const Slot& from, const Slot& to, std::optional<int> count) override;
  Refusal craft(const std::vector<Names>& pattern) override;

 private:
  template <class Action>
  Refusal act(const Action& action);
  /// The same for an action of the Hand, which needs `interact`.
  template <class Action>
  Refusal interact(const Action& action);

  const Subsystems& world_;
  ConnectedPlayer& player_;
};

}  // namespace loam::headless
