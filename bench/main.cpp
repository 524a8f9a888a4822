// Runs the benchmarks in rounds, each round in a new order, and sets the best of each against its target. Exits 1 when
// a target is missed or a benchmark fails.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <optional>

#include "support/string_map.h"
#include "support/text.h"

namespace loam {
namespace {

/// A figure, as a multiple of another one or else of a unit, may be `most` at most.
struct Target {
  const char *work, *figure, *yardstick;
  double most;
};
constexpr Target TARGETS[] = {
    {"a mob's step, 10,000 cows", "cow_step/10000", "body_step", 5},
    {"  against 1,000 cows", "cow_step/10000", "cow_step/1000", 1.5},
    {"a resting item's step, 10,000 items", "item_step/10000", "body_step", 1.5},
    {"  against 1,000 items", "item_step/10000", "item_step/1000", 1.5},
    {"a game second in a forest", "game_second", "scan_active_area", 2.5},
    {"generating a block", "generate_block", "terrain_block", 5},
    {"a failed path search", "failed_path_search", "ms", 1},
    {"the longest step of a forest fire", "burning_forest", "ms", 50},
    {"start and exit on a new world", "start_and_exit", "ms", 50},
    {"memory of a mob", "cow_step/10000 bytes_each", "KB", 2},
    {"memory of a loaded block", "generate_block bytes_each", "KB", 20},
    {"  of a block of air", "load_air_block bytes_each", "KB", 2},
    {"memory after 10,000 nodes of travel", "traveller MB_at_10000", "MB", 200},
    {"memory after 20,000 nodes of travel", "traveller MB_at_20000", "MB", 200},
};

/// Each round runs every benchmark once, so that a slow spell of a shared machine spreads over all of them. One that
/// sets its own number of repetitions runs them in the first round alone.
constexpr int ROUNDS = 10;

/// Prints each run as it ends, and at the end the best of each.
class TargetReporter final : public benchmark::ConsoleReporter {
 public:
  TargetReporter() : ConsoleReporter(OO_None) {}

  /// Called as each round begins. The machine is described before the first only.
  bool ReportContext(const Context& context) override {
    if (++round_ == 1 && !ConsoleReporter::ReportContext(context)) return false;
    std::printf("round %d of %d\n", round_, ROUNDS);
    std::fflush(stdout);
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    std::cout.flush();
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      if (run.error_occurred) {
        failed_ = true;
        continue;
      }
      if (round_ == 1 && run.run_name.repetitions.empty()) again_.push_back(run.benchmark_name());
      const std::string name =
          concat(run.run_name.function_name, run.run_name.args.empty() ? "" : "/", run.run_name.args);
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (keep_least(name, seconds)) best_runs_.insert_or_assign(name, run);
      for (const auto& [counter, value] : run.counters) keep_least(concat(name, ' ', counter), value);
    }
  }

  /// A filter for the rounds after the first: the benchmarks that it ran and that do not set their repetitions. Nothing
  /// when there are none.
  std::optional<std::string> later_rounds() const {
    if (again_.empty()) return std::nullopt;
    return concat("^(", join(again_, "|"), ")$");
  }

  /// Whether every benchmark ran and every target was met.
  bool report_targets() {
    std::printf("\nThe best of %d rounds:\n", ROUNDS);
    for (const auto& [name, run] : best_runs_) ConsoleReporter::ReportRuns({run});
    std::printf("\n%-38s %9s %7s\n", "work", "measured", "target");
    bool met = !failed_;
    for (const Target& target : TARGETS) {
      const double *figure = lookup(least_, target.figure), *yardstick = lookup(least_, target.yardstick);
      if (!figure || !yardstick) continue;
      const double ratio = *figure / *yardstick;
      met = met && ratio <= target.most;
      std::printf("%-38s %9.2f %7g %s%s\n", target.work, ratio, target.most, target.yardstick,
                  ratio > target.most ? "  MISSED" : "");
    }
    if (failed_) std::printf("\nA benchmark failed.\n");
    return met;
  }

 private:
  bool keep_least(const std::string& figure, double value) {
    double& least = least_.try_emplace(figure, value).first->second;
    least = std::min(least, value);
    return least == value;
  }

  StringMap<double> least_ = {{"ms", 1e-3}, {"KB", 1024}, {"MB", 1}};
  StringMap<Run> best_runs_;
  int round_ = 0;
  Names again_;
  bool failed_ = false;
};

}  // namespace
}  // namespace loam

int main(int count, char** given) {
  char shuffled[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments{given[0], shuffled};
  arguments.insert(arguments.end(), given + 1, given + count);
  count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

  loam::TargetReporter reporter;
  if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0) return 1;
  if (const auto again = reporter.later_rounds())
    for (int round = 2; round <= loam::ROUNDS; ++round) benchmark::RunSpecifiedBenchmarks(&reporter, *again);
  return reporter.report_targets() ? 0 : 1;
}
