/*
 * Connects libFuzzer's entry point to the target's fuzz(), and turns a broken promise into a
 * message and an abort.
 */
#include "fuzz/harness.h"

#include <cstdlib>
#include <iostream>

void loam::require(bool holds, std::string_view promise) {
  if (holds) return;
  std::cerr << "Broken: " << promise << '\n';
  std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  loam::fuzz({bytes, size});
  return 0;
}
