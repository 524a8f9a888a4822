// Processor time by module, measured from each change of the blamed module to the next.
#include <algorithm>

#include "builtin/game/init.h"

namespace loam {
namespace {

// Shared by the blame callback and the chat command, which each hold a shared pointer to it.
class Profiler {
 public:
  explicit Profiler(const Host& host) : host_(host), since_(host.processor_time()) {}

  void charge(std::string_view module, std::string_view) {
    const double now = host_.processor_time();
    // The time since the previous call goes to the module passed in, and the same reading starts
    // the next stretch, so no time falls between two. With since_ at 2.0 and now at 2.5, the
    // module gains 0.5 seconds.
    seconds_[module] += now - std::exchange(since_, now);
  }

  CommandResult report(std::string_view, std::string_view param) {
    if (trim(param) == "reset") {
      // Clears the totals only; since_ stays, so the stretch under way is still charged in full.
      seconds_.clear();
      return success("Profile reset.");
    }
    std::vector<std::pair<double, std::string_view>> rows;
    for (const auto& [module, seconds] : seconds_)
      rows.emplace_back(seconds, module.empty() ? "(engine)" : module == NO_MODULE ? "(builtin)" : module);
    // Largest time first, since the seconds lead each pair.
    std::ranges::sort(rows, std::greater());

    std::string text = "Processor time by module:";
    for (const auto& [seconds, module] : rows) text += concat('\n', module, ": ", fixed_text(seconds * 1000, 2), " ms");
    return success(text);
  }

 private:
  const Host& host_;
  double since_;
  std::map<std::string_view, double> seconds_;
};

}  // namespace

ChatCommand load_profiler(Core& core) {
  const auto profiler = std::make_shared<Profiler>(core.host);
  core.blame.on_change = std::bind_front(&Profiler::charge, profiler);
  return {
      .params = "[reset]",
      .description = "Show the processor time that each module has used",
      .privs = {"server"},
      .func = std::bind_front(&Profiler::report, profiler),
  };
}

}  // namespace loam
