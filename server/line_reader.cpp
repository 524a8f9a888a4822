/*
 * Reads a descriptor in chunks and hands its text out line by line. `next_line` and the timed wait
 * both go through `fill`, which reads until the buffer holds a newline, the input ends or the wait
 * is cut short. Bytes past the newline stay in the buffer for the next call.
 */
#include "server/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include "server/words.h"
#include "support/files.h"

namespace loam {
namespace {

int open_script(const std::string& path) {
  // Opening a folder for reading succeeds and only the later read fails, so this is checked first
  // to give a clear message.
  if (is_directory(path)) throw std::runtime_error(concat("The script ", quote(path), " is a folder"));
  // A named pipe would otherwise wait here for its writer, deaf to signals.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor >= 0) return descriptor;
  const std::error_code error(errno, std::generic_category());
  throw std::system_error(error, concat("The script ", quote(path), " cannot be read"));
}

}  // namespace

LineReader::LineReader(const std::optional<std::string>& path, StopSignals& signals)
    : signals_(signals), descriptor_(path ? open_script(*path) : STDIN_FILENO) {}

LineReader::~LineReader() {
  if (descriptor_ != STDIN_FILENO) close(descriptor_);
}

std::optional<std::string> LineReader::next_line() {
  // An empty buffer means the end, because a blank line still has its newline there.
  if (!fill({}) || buffer_.empty() || error_) return {};
  // A last line without a newline is taken whole: `find` gives npos, and the erase below stops at
  // the end of the buffer.
  std::string line = buffer_.substr(0, buffer_.find('\n'));
  buffer_.erase(0, line.size() + 1);
  return line;
}

bool LineReader::fill(std::optional<std::chrono::milliseconds> limit) {
  while (!ended_ && !contains(buffer_, "\n")) {
    // Drops the excess while the rest of an overlong line is read, so the buffer stays small. The
    // one extra byte keeps the line over the limit.
    if (buffer_.size() > MAX_LINE_BYTES) buffer_.resize(MAX_LINE_BYTES + 1);
    if (!signals_.wait_for_input(descriptor_, limit)) return false;

    char bytes[4096];
    const ssize_t count = read(descriptor_, bytes, sizeof bytes);
    // Neither is an error: a signal broke off the read, or the non-blocking descriptor had nothing
    // yet. Back to waiting.
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count < 0) error_.assign(errno, std::generic_category());
    ended_ = count <= 0;
    if (!ended_) buffer_.append(bytes, count);
  }
  return true;
}

}  // namespace loam
