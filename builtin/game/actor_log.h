// Log lines about what a player does. What no player does is not logged.
#pragma once

#include "builtin/environment.h"
#include "engine/api/object.h"

namespace loam {

class ActorLog {
 public:
  ActorLog(const Environment& environment, const Object* actor)
      : environment_(environment), name_(player_name(actor)) {}

  /// "" when the actor is no player.
  const std::string& name() const { return name_; }

  template <class... Pieces>
  void operator()(LogLevel level, const Pieces&... pieces) const {
    if (!name_.empty()) environment_.log(level, pieces...);
  }

 private:
  const Environment& environment_;
  const std::string& name_;
};

}  // namespace loam
