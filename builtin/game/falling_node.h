// The entity "__builtin:falling_node", which carries a node and its metadata until it lands. Not for modules.
#pragma once

#include "builtin/core.h"

namespace loam {

inline constexpr std::string_view FALLING_NODE = "__builtin:falling_node";

class FallingNode final : public Entity {
 public:
  FallingNode(Core& core, double gravity) : core_(core), gravity_(gravity) {}

  void set_node(Node node, int level, NodeMetadata meta);

  void on_activate(std::string_view staticdata, double dtime_s) override;
  void on_step(double dtime) override;
  std::string snapshot() const override;

 private:
  bool rests_on_liquid(Node below) const { return floats_ && below.def->liquidtype != LiquidType::none; }
  void land(NodePos bottom, Node below);
  void crush(NodePos pos);

  Core& core_;
  double gravity_;
  std::optional<Node> node_;
  int level_ = 0;
  bool floats_ = false;
  NodeMetadata meta_;
  /// Seconds of falling since it was activated.
  double timer_ = 0;
};

/// Breaks a node into its drops, as when its support has gone.
void drop_attached_node(Core& core, NodePos pos);

}  // namespace loam
