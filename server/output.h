// All that the console prints, in the forms that scripts rely on, and the log file.
#pragma once

#include "engine/headless/screen.h"
#include "support/files.h"
#include "support/text.h"

namespace loam {

/// At most three decimals, and no trailing zeros.
std::string shown(double number);
/// "X,Y,Z"
std::string shown(Vec3 vector);

/// Control characters are escaped in whatever is printed, so that no text can forge a line.
class Output final : public headless::Screen {
 public:
  Output(std::ostream& out, std::ostream& errors, bool verbose = false)
      : out_(out), errors_(errors), verbose_(verbose) {}

  /// The pieces are put together as by concat.
  template <class... Pieces>
  void line(const Pieces&... pieces) {
    write_line(concat(pieces...));
  }
  /// A line for people, which scripts ignore.
  template <class... Pieces>
  void note(const Pieces&... pieces) {
    line("  ", pieces...);
  }
  void error(std::string_view reason);
  /// For a terminal: stays until the next line or flush takes its place.
  void progress(std::string_view text);
  void flush();
  /// How many chat lines, forms and disconnections have been shown to players so far.
  int told() const { return told_; }

  /// From now on the whole log is appended to that file. Throws when it cannot be opened.
  void keep_log_in(const std::string& path);
  /// To the file alone. A line that cannot be written is lost, and the first such is said on the error stream: the play
  /// goes on without it.
  void write_to_log(LogLevel level, std::string_view text);

  void log(LogLevel level, std::string_view text) override;
  /// How many errors have been logged so far.
  int errors_logged() const { return errors_logged_; }
  void chat(std::string_view player, std::string_view text) override;
  void form(std::string_view player, std::string_view formname, std::string_view formspec) override;
  void sound(SoundHandle, std::string_view name, const SoundParams& params) override;
  void particles(std::string_view texture, int amount, Vec3 pos) override;
  void hud(std::string_view player, std::string_view change) override;
  void disconnected(std::string_view player, std::string_view reason) override;

 private:
  void write_line(std::string_view text);
  void erase_progress();

  std::ostream& out_;
  std::ostream& errors_;
  bool verbose_;
  bool shows_progress_ = false;
  int errors_logged_ = 0;
  int told_ = 0;
  FileToAddTo log_;
  std::string log_path_;
  bool has_told_of_log_ = false;
};

}  // namespace loam
