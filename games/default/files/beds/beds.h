// Sleeping: lying down and getting up, skipping the night, and respawning at one's bed. The respawn points are kept in
// the world's "beds_spawns": with an engine that raises on_save, at each save of the world, so that a spawn never
// outlasts a kill that takes its bed from the map; else at once whenever a player lies down.
#pragma once

#include "beds/bed_api.h"
#include "default/base.h"

namespace loam::beds {

class Beds final : public BedApi {
 public:
  Beds(Core& core, base::Base& base);

  /// Stands every sleeper up.
  void kick_players();
  void skip_night() const;

  /// Reads the world's "beds_spawns", and its older "beds_player_spawns" where that is there.
  void read_spawns();
  /// Writes the file at once; with an engine that raises on_save, leaves it to the world's next save. False, with an
  /// error in the log, when the file was not written or cannot be.
  bool save_spawns();
  /// Makes the place where each sleeper lies that player's respawn point, unless it is protected, and saves.
  void set_spawns();

 private:
  void use_bed(NodePos bed, Player& user);
  void lie_down(Player& sleeper, NodePos bed);
  void stand_up(Player& sleeper);
  void leave(const Player& leaver);
  bool respawn(Player& dead) const;

  bool is_night_skip_enabled() const;
  bool is_everyone_in_bed() const;
  bool may_force_skip() const;
  void show_forms(bool night_is_over) const;
  void end_night(bool with_forms);
  bool receive_fields(Player& sender, std::string_view formname, const Fields& fields);

  void read_older_spawns(bool is_beside_spawn_file);
  void mend_and_convert();
  bool keep_damaged_aside();
  /// Once nothing damaged is in the way.
  bool write_spawns(const std::string& text);
  void save_with_world(WorldFiles& files);

  base::Base& base_;
  bool is_singleplayer_;
  /// What a damaged file held, while it is still to be copied aside before anything replaces it.
  std::optional<std::string> damaged_text_;
  /// The spawns that the world started with, while they are still to be written in place of a damaged or older file.
  std::optional<std::string> mended_text_;
  /// "beds_player_spawns" was read, and is to be set aside once its spawns are written.
  bool is_converting_ = false;
  /// A spawn belongs to the bed that its sleeper lay in, which is saved with the map.
  const bool saves_with_world_;
  /// What the file holds, as far as this run knows.
  std::string saved_text_;
};

}  // namespace loam::beds
