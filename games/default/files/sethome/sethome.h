// One home for each player: /sethome stores it, and /home goes there. The home is kept with the player; the older
// file "homes" only loses the player's line, and with an engine that raises on_save only at the world's saves, so that
// the file never lets go of a home that the players' data does not hold yet.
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
  void save_with_world(WorldFiles& files);

  Core& core_;
  std::string older_file_;
  const bool saves_with_world_;
  /// As the file held them at load, less those that a home set since has replaced.
  StringMap<Vec3> older_homes_;
  /// Whether a home has been set since the world's last save, which then writes the file anew.
  bool is_file_behind_ = false;
};

}  // namespace loam::sethome
