#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "server/output.h"
#include "server/program.h"

namespace {

/// Any whole number of 64 bits, with or without a sign.
std::uint64_t parse_seed(const std::string& text) {
  const bool negative = text.starts_with('-');
  const char* last = text.data() + text.size();
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data() + negative, last, seed);
  if (error != std::errc() || end != last) throw CLI::ValidationError("--seed", "expected a whole number, not " + text);
  return negative ? -seed : seed;
}

/// Otherwise the next file to be opened would take the place of one that the caller has closed.
void open_missing_standard_streams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDWR);
}

}  // namespace

int main(int argc, char** argv) {
  open_missing_standard_streams();
  loam::Arguments arguments;
  CLI::App app("Runs a Loam world and stands in for its players' clients. Type `help` in it for the verbs.", "loam");
  app.add_option("--world", arguments.world, "The world's folder, made when missing (worlds/default)")
      ->type_name("DIR");
  // One KEY=VALUE to each --set, though the help would show a list of them after one.
  app.add_option("--set", arguments.settings, "A setting for this run only; give --set again for each one")
      ->option_text("KEY=VALUE")
      ->allow_extra_args(false);
  app.add_option_function<std::string>(
         "--seed", [&](const std::string& text) { arguments.seed = parse_seed(text); },
         "Seeds a new world's map, and this run's random generator")
      ->type_name("N");
  app.add_flag("--multiplayer", arguments.multiplayer, "Nobody is online until `join`");
  app.add_flag("--verbose", arguments.verbose, "Show the whole log, sounds, particles and the HUD");
  app.set_version_flag("--version", "loam " LOAM_VERSION, "Print the version and exit");
  app.add_option_function<std::string>(
         "SCRIPT", [&](const std::string& path) { arguments.script = path; },
         "A file of lines to run in place of standard input")
      ->type_name("");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& mistake) {
    loam::Output(std::cout, std::cerr).error(mistake.what());
    return EXIT_FAILURE;
  }
  return loam::run_program(arguments, std::cout, std::cerr);
}
