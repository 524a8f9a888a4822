/*
 * Sets up one run, feeds the console its lines and turns the outcome into an exit status. The stop
 * signals, input, world folder, server and console are built in that order, each leaning on
 * earlier ones, and are torn down in reverse. Lines then come from the terminal editor or from the
 * plain reader, and the console finishes the run either way.
 */
#include "server/program.h"

#include <csignal>
#include <cstdlib>

#include "server/console.h"
#include "server/line_reader.h"
#include "server/terminal.h"
#include "server/world_folder.h"

namespace loam {
namespace {

/// Input that stays away for so long is taken to come from a person.
constexpr std::chrono::milliseconds PAUSE_IN_INPUT{200};

void play_lines(Console& console, LineReader& input) {
  while (!console.has_ended()) {
    // Lines that follow each other quickly run without a save between them. After 200 ms of
    // silence the changes are saved before the wait for the next line goes on.
    if (!input.line_arrives_within(PAUSE_IN_INPUT)) console.save_changes();
    const auto line = input.next_line();
    if (!line) break;
    console.run(*line);
  }
  // A failed read also ends the loop, and only the reader's error tells it from the end of input.
  if (input.error()) console.fail(concat("The input cannot be read: ", input.error().message()));
}

int run_world(const Arguments& arguments, Output& output) {
  StopSignals signals;
  LineReader input(arguments.script, signals);
  // The server is handed this folder's files, settings and storage, so the folder must outlive it.
  WorldFolder folder(arguments.world, arguments.settings,
                     [&](const std::string& log_path) { output.keep_log_in(log_path); });
  folder.report_to([&](LogLevel level, std::string_view text) { output.log(level, text); });

  const headless::WorldOptions options{
      .world_path = arguments.world,
      .game_path = default_game_path(),
      .singleplayer = !arguments.multiplayer,
      .seed = arguments.seed,
      .files = &folder.files(),
  };
  GameServer server(options, folder.settings(), folder.storage(), output);
  // A script rules out the interactive editor, even when both standard streams are a terminal.
  const bool on_terminal = !arguments.script && has_terminal();
  Console console(server, output,
                  {.save_settings = [&] { folder.save_settings(); },
                   .is_interrupted = [&] { return signals.arrived(); },
                   .shows_progress = on_terminal});
  console.start();
  signals.hold();

  if (on_terminal)
    play_on_terminal(console, signals);
  else
    play_lines(console, input);
  return console.finish();
}

}  // namespace

int run_program(const Arguments& arguments, std::ostream& out, std::ostream& errors) {
  // A write past a limit on the size of files then fails with EFBIG, which each write reports, and the play goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  // Declared outside the try block, so it is still there to report a failure after everything in
  // run_world has been torn down.
  Output output(out, errors, arguments.verbose);
  try {
    return run_world(arguments, output);
  } catch (const std::exception& failure) {
    output.error(failure.what());
    // This does nothing when the failure came before the log was opened.
    output.write_to_log(LogLevel::error, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace loam
