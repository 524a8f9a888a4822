// A list of functions that modules register for an event, each with a note of where it came from.
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "builtin/environment.h"

namespace loam {

struct CallbackOrigin {
  /// The module that was loading, and the registration function that it called.
  std::string_view mod, name;
};

enum class RunOrder { oldest_first, newest_first };

template <class Signature>
class CallbackList {
 public:
  using Function = std::function<Signature>;

  CallbackList(Environment& environment, std::string_view registered_by, RunOrder order = RunOrder::oldest_first)
      : environment_(environment), registered_by_(registered_by), order_(order) {}

  void add(Function function) { entries_.push_back({std::move(function), {environment_.origin(), registered_by_}}); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  /// By the order of registration.
  const CallbackOrigin& origin(size_t index) const { return entries_[index].origin; }

  /// Calls one function, by the order of registration, in its module's name.
  template <class... Args>
  auto call(size_t index, Args&&... args) const {
    return environment_.blame.run_as(origin(index).mod, entries_[index].function, args...);
  }

  /// Calls them all. One that is added meanwhile waits for the next run.
  template <class... Args>
  void run(Args&&... args) const {
    for (size_t turn = 0, count = size(); turn < count; ++turn) call(index_at(turn, count), args...);
  }

  /// Hands each result to `go_on`, until that says no.
  template <class GoOn, class... Args>
  void run_while(GoOn go_on, Args&&... args) const {
    for (size_t turn = 0, count = size(); turn < count; ++turn)
      if (!go_on(call(index_at(turn, count), args...))) return;
  }

 private:
  struct Entry {
    Function function;
    CallbackOrigin origin;
  };

  size_t index_at(size_t turn, size_t count) const {
    return order_ == RunOrder::oldest_first ? turn : count - 1 - turn;
  }

  Environment& environment_;
  std::string_view registered_by_;
  RunOrder order_;
  std::deque<Entry> entries_;
};

/// How the results of a list become one.
enum class RunMode {
  first = 0,
  last = 1,
  /// The last false result, or else the first result.
  all = 2,
  until_false = 3,
  /// The first true result, or else the first result.
  any = 4,
  until_true = 5,
};

/// For results that can be tested like a bool: a bool, or an optional. No result reads as false.
template <class Result, class... Params, class... Args>
Result run_callbacks(const CallbackList<Result(Params...)>& callbacks, RunMode mode, Args&&... args) {
  Result kept{};
  if constexpr (std::is_same_v<Result, bool>) kept = mode == RunMode::all || mode == RunMode::until_false;

  bool is_first = true;
  const auto keep = [&](Result result) {
    const bool is_true = static_cast<bool>(result);
    const bool keeps_earlier =
        mode == RunMode::first || (mode == RunMode::all && is_true) || (mode == RunMode::any && (kept || !is_true));
    if (std::exchange(is_first, false) || !keeps_earlier) kept = std::move(result);
    return mode != (is_true ? RunMode::until_true : RunMode::until_false);
  };
  callbacks.run_while(keep, args...);
  return kept;
}

}  // namespace loam
