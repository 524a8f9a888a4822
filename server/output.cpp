/*
 * Puts each event into one line of text and sends it to the console, the log file or both. Printed
 * lines meet in write_line, which first wipes a progress text, then escapes control characters and
 * ends the line. Errors take their own stream, after the ordinary output has been flushed. The log
 * file gets entries of every level once it has been opened, whatever the verbosity, while the
 * console shows the lesser ones only when verbose.
 */
#include "server/output.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <utility>

#include "support/utf8.h"

namespace loam {
namespace {

/// Those of ASCII and of Latin-1, and Unicode's line and paragraph separators.
bool is_control(std::string_view character) {
  // UTF-8 keeps the order of code points when its bytes are compared, so plain string comparison
  // serves for the ranges here.
  return character < " " || character == "\x7f" || (character >= "\u0080" && character <= "\u009f") ||
         character == "\u2028" || character == "\u2029";
}

std::string escape_byte(unsigned char byte) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  switch (byte) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return concat("\\x", DIGITS[byte / 16], DIGITS[byte % 16]);
  }
}

std::string escaped(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::string_view character = utf8::first_character(text);
    text.remove_prefix(character.size());
    if (is_control(character))
      for (const char byte : character) result += escape_byte(byte);
    else
      result += character;
  }
  return result;
}

}  // namespace

std::string shown(double number) {
  std::string text = fixed_text(number, 3);
  // The decimal point stops the erasing, so zeros before it stay: "100.000" becomes "100." and
  // then "100". A small negative such as -0.0001 ends as "-0", which is turned into "0".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string shown(Vec3 vector) { return concat(shown(vector.x), ',', shown(vector.y), ',', shown(vector.z)); }

void Output::write_line(std::string_view text) {
  erase_progress();
  out_ << escaped(text) << '\n';
}

void Output::error(std::string_view reason) {
  // What was printed earlier goes out first, so the two streams keep their order when they share a
  // terminal.
  flush();
  errors_ << concat("error: ", escaped(reason), '\n') << std::flush;
}

void Output::progress(std::string_view text) {
  erase_progress();
  // There is no line break, because the text can be wiped only while the cursor is still on its
  // line.
  out_ << "  " << text << std::flush;
  shows_progress_ = true;
}

void Output::erase_progress() {
  // The exchange clears the flag as it reads it, so a text is wiped once and output without
  // progress holds no escape sequence.
  if (std::exchange(shows_progress_, false)) out_ << "\r\x1b[K";
}

void Output::flush() {
  erase_progress();
  out_.flush();
}

void Output::keep_log_in(const std::string& path) {
  if (const std::error_code error = log_.open(path))
    throw std::runtime_error(concat(path, " cannot be written: ", error.message()));
  log_path_ = path;
}

void Output::write_to_log(LogLevel level, std::string_view text) {
  if (!log_.is_open()) return;
  const std::time_t now = std::time(nullptr);
  std::tm calendar{};
  localtime_r(&now, &calendar);
  std::ostringstream entry;
  entry << std::put_time(&calendar, "%F %T ") << level_name(level) << ": " << escaped(text) << '\n';
  // Each line is tried anew: a disk that was full may have room again.
  const std::error_code failure = log_.add(entry.str());
  // The flag is set at the first failure, so later ones are silent. The report goes through error,
  // which writes nothing to the log and so cannot lead back here.
  if (failure && !std::exchange(has_told_of_log_, true))
    error(concat(log_path_, " cannot be written: ", failure.message(),
                 "; the play goes on, and the log lacks the lines that fail"));
}

void Output::log(LogLevel level, std::string_view text) {
  // Counted before the level decides what is shown.
  if (level == LogLevel::error) ++errors_logged_;
  write_to_log(level, text);
  if (verbose_ || level >= LogLevel::warning) line("log ", level_name(level), ": ", text);
}

void Output::chat(std::string_view player, std::string_view text) {
  ++told_;
  line("chat ", player, ": ", text);
}

void Output::form(std::string_view player, std::string_view formname, std::string_view formspec) {
  ++told_;
  // The dash keeps the field from being blank when a form has no name.
  line("form ", player, ' ', formname.empty() ? "-" : formname, ": ", formspec);
}

void Output::sound(SoundHandle, std::string_view name, const SoundParams& params) {
  if (verbose_) line("sound ", name, ' ', params.pos ? shown(*params.pos) : "-");
}

void Output::particles(std::string_view texture, int amount, Vec3 pos) {
  if (verbose_) line("particles ", texture, ' ', amount, ' ', shown(pos));
}

void Output::hud(std::string_view player, std::string_view change) {
  if (verbose_) line("hud ", player, ' ', change);
}

void Output::disconnected(std::string_view player, std::string_view reason) {
  ++told_;
  note(player, " is disconnected: ", reason);
}

}  // namespace loam
