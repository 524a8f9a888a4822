// The real program, watched from outside.
#include <cstdio>

#include "bench/bench_world.h"
#include "support/files.h"

namespace loam {
namespace {

std::string command_for(const TemporaryFolder& folder) {
  return concat("exec '", LOAM_PROGRAM, "' --seed 1 --world '", folder.path, "/world'");
}

/// A new world each time: its files are made, and the land around the player is generated.
void start_and_exit(benchmark::State& state) {
  while (state.KeepRunning()) {
    const TemporaryFolder folder;
    if (std::system((command_for(folder) + " </dev/null").c_str()) != 0) state.SkipWithError("the program failed");
  }
}
BENCHMARK(start_and_exit)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

double peak_megabytes(std::string_view pid) {
  for (const std::string& line : split(read_file(concat("/proc/", pid, "/status")).text.value_or(""), "\n"))
    if (line.starts_with("VmHWM:")) return parse_number(split(line.substr(6), " ").end()[-2]).value_or(0) / 1024;
  return 0;
}

/// A block a second, four times walking pace. The peak of memory is read at each mark, in the wait that follows it.
void traveller(benchmark::State& state) {
  constexpr int DISTANCE = 20'000, STRIDE = 16;
  const TemporaryFolder folder;
  std::string script;
  for (int x = STRIDE; x <= DISTANCE; x += STRIDE) {
    script += concat("move ", x, ",0\nwait 1\n");
    if (x % (DISTANCE / 2) == 0) script += concat("echo mark ", x, "\nwait 30\n");
  }
  if (write_file(folder.path + "/script", script)) return state.SkipWithError("the script cannot be written");

  while (state.KeepRunning()) {
    const std::string command =
        concat("echo $$; ", command_for(folder), " --set enable_damage=false '", folder.path, "/script'");
    std::FILE* output = popen(command.c_str(), "r");
    std::string pid;
    for (char buffer[256]; output && std::fgets(buffer, sizeof buffer, output);) {
      const std::string_view line = trim(buffer);
      if (pid.empty()) pid = line;
      if (line.starts_with("mark ")) state.counters[concat("MB_at_", line.substr(5))] = peak_megabytes(pid);
    }
    if (!output || pclose(output) != 0) state.SkipWithError("the program failed");
  }
}
BENCHMARK(traveller)->Iterations(1)->Repetitions(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace loam
