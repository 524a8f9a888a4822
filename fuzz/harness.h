// What a fuzzer is made of. Besides a broken promise, a crash, a hang and any exception that escapes are failures.
#pragma once

#include <string_view>

namespace loam {

/// Each target defines it.
void fuzz(std::string_view bytes);

/// Ends the run unless the promise holds.
void require(bool holds, std::string_view promise);

}  // namespace loam
