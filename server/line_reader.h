// Lines from a script or from standard input. Waiting for one ends when the program is asked to stop.
#pragma once

#include <string>
#include <system_error>

#include "server/stop_signals.h"

namespace loam {

class LineReader {
 public:
  /// Without a path, standard input. Throws when the file cannot be opened.
  LineReader(const std::optional<std::string>& path, StopSignals& signals);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  /// The end of input counts as a line.
  bool line_arrives_within(std::chrono::milliseconds limit) { return fill(limit); }
  /// Nothing at the end of input, after an error and after a signal. A line that is too long for the console is cut,
  /// and stays too long.
  std::optional<std::string> next_line();
  std::error_code error() const { return error_; }

 private:
  bool fill(std::optional<std::chrono::milliseconds> limit);

  StopSignals& signals_;
  int descriptor_;
  std::string buffer_;
  bool ended_ = false;
  std::error_code error_;
};

}  // namespace loam
