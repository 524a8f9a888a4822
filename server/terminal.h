// The console for a person: a greeting, a prompt, history and completion.
#pragma once

#include "server/console.h"
#include "server/stop_signals.h"

namespace loam {

/// Whether standard input and standard output are both a terminal.
bool has_terminal();

/// Returns when the console or the input has ended.
void play_on_terminal(Console& console, StopSignals& signals);

}  // namespace loam
