// One run of the program, from opening the world's folder to the last save.
#pragma once

#include <iosfwd>

#include "server/arguments.h"

namespace loam {

/// Gives the exit status. Whatever goes wrong is reported on the streams.
int run_program(const Arguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace loam
