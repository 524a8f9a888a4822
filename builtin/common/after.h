// Deferred calls: a function runs once, after a delay in summed step time.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/api/blame.h"

namespace loam {

class DeferredCalls {
 public:
  explicit DeferredCalls(Blame& blame) : blame_(blame) {}

  /// There is no cancelling, and no order among calls that fall due together. What `func` is about may be gone by
  /// then: let it hold an ObjectRef or a player's name.
  void operator()(double delay, std::function<void()> func);

  void step(double dtime);

 private:
  static constexpr double NEVER = std::numeric_limits<double>::infinity();

  struct Call {
    std::function<void()> func;
    double expire;
    std::string_view mod_origin;
  };

  Blame& blame_;
  std::vector<Call> queue_;
  double time_ = 0;
  double time_next_ = NEVER;
};

}  // namespace loam
