// A script environment: what the game, a client, the main menu and a background worker all start with.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/api/host.h"
#include "support/files.h"
#include "support/random.h"
#include "support/text.h"

namespace loam {

/// A mistake in what is being loaded. It stops the start-up.
struct LoadError : std::runtime_error {
  template <class... Pieces>
  explicit LoadError(const Pieces&... pieces) : std::runtime_error(concat(pieces...)) {}
};

/// Reads a file that the rules go by, while the world loads. One that exists but cannot be read is not damaged, and
/// going on without it would drop what it holds at the next save: that throws LoadError with its path and the reason.
FileText read_at_load(const std::string& path);

class Environment {
 public:
  explicit Environment(Host& host);
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  virtual ~Environment() = default;

  Host& host;
  Settings& settings;
  Blame& blame;
  /// Every random choice of the rules draws from here.
  Random random;

  /// The pieces are put together as by concat.
  template <class... Pieces>
  void log(LogLevel level, const Pieces&... pieces) const {
    host.log(level, concat(pieces...));
  }

  /// Plain output to the log, the values parted by tabs.
  template <class... Values>
  void debug(const Values&... values) const {
    host.log(LogLevel::none, join(Names{concat(values)...}, "\t"));
  }

  /// The same through the engine's raw print, or else to standard output. An absent value prints as "nil".
  template <class... Values>
  void print(const Values&... values) const {
    print_line(join(Names{printed(values)...}, "\t"));
  }

  /// Ends with the directory separator.
  std::string get_builtin_path() const;

  /// The module that is loading, if one is.
  std::optional<std::string_view> get_current_modname() const { return loading_module_; }
  /// The `mod_origin` of what is registered now.
  std::string_view origin() const { return loading_module_.value_or(NO_MODULE); }

 private:
  friend class Modules;

  static std::string printed(std::nullopt_t) { return "nil"; }
  static std::string printed(const auto& value) { return concat(value); }
  static std::string printed(const bool& value) { return value ? "true" : "false"; }
  template <class Value>
  static std::string printed(const std::optional<Value>& value) {
    return value ? printed(*value) : "nil";
  }
  void print_line(const std::string& line) const;

  std::optional<std::string_view> loading_module_;
};

}  // namespace loam
