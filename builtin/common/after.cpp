/*
 * Keeps pending calls in an unordered queue beside the earliest expiry, so that a step with
 * nothing due returns without a scan.
 */
#include "builtin/common/after.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "support/step_time.h"

namespace loam {

void DeferredCalls::operator()(double delay, std::function<void()> func) {
  if (std::isnan(delay) || !func) throw std::invalid_argument("Invalid call of after");
  const double expire = time_ + delay - TIME_TOLERANCE;
  queue_.push_back({std::move(func), expire, blame_.module()});
  time_next_ = std::min(time_next_, expire);
}

void DeferredCalls::step(double dtime) {
  time_ += dtime;
  if (time_ < time_next_) return;
  // Reset before the loop, so that entries kept and calls queued meanwhile can both lower it.
  time_next_ = NEVER;

  // Walking backwards leaves what the calls themselves queue for a later step.
  for (size_t index = queue_.size(); index-- > 0;) {
    if (time_ < queue_[index].expire) {
      time_next_ = std::min(time_next_, queue_[index].expire);
      continue;
    }
    // The back entry has had its turn and can fill the gap. Removal comes before the run, which
    // may grow the queue.
    std::swap(queue_[index], queue_.back());
    const Call due = std::move(queue_.back());
    queue_.pop_back();
    blame_.run_as(due.mod_origin, due.func);
  }
}

}  // namespace loam
