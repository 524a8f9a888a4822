// One home for each player: /sethome stores it, and /home goes there.
#pragma once

#include "builtin/core.h"

namespace loam::sethome {

/// It answers only for connected players.
class Sethome {
 public:
  explicit Sethome(Core& core);

  bool set(std::string_view name, Vec3 pos);
  std::optional<Vec3> get(std::string_view name) const;
  /// Whether the player had a home to go to.
  bool go(std::string_view name) const;

 private:
  void register_commands();
  void forget_older_home(std::string_view name);

  Core& core_;
  std::string older_file_;
  /// Nothing when the file is there but could not be read.
  std::optional<StringMap<Vec3>> older_homes_;
};

}  // namespace loam::sethome
