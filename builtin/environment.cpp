/*
 * Backs the script environment with its start-up wiring, a strict file read for loading, and raw
 * printing.
 */
#include "builtin/environment.h"

#include <cstdio>

namespace loam {

FileText read_at_load(const std::string& path) {
  FileText file = read_file(path);
  if (!file.text && !file.is_missing()) throw LoadError(path, " cannot be read: ", file.error.message());
  return file;
}

// A fixed seed from the host makes the random sequence repeatable; without one, the current time
// seeds it.
Environment::Environment(Host& host)
    : host(host),
      settings(host.settings()),
      blame(host.blame()),
      random(host.fixed_seed().value_or(host.unix_time())) {}

std::string Environment::get_builtin_path() const {
  return concat(host.get_builtin_path(), host.directory_separator());
}

void Environment::print_line(const std::string& line) const {
  if (!host.print(line)) std::puts(line.c_str());
}

}  // namespace loam
