// The bounds of an event: a step, a join or a player's action, with all the hooks that it sets off.
#pragma once

#include <functional>
#include <utility>

#include "engine/headless/nesting.h"

namespace loam::headless {

class EventScope {
 public:
  /// `settle` does what had to wait for the end of the outermost event.
  explicit EventScope(std::function<void()> settle) : settle_(std::move(settle)) {}

  template <class Work>
  void run(const Work& work) {
    const bool outermost = !nesting_.is_inside();
    nesting_.enter([&] {
      work();
      if (outermost) settle_();
    });
  }

 private:
  std::function<void()> settle_;
  Nesting nesting_;
};

}  // namespace loam::headless
