// Makes up console lines for several players: every verb and chat command by its usage text, and short scenes that
// bring the rules into play, with a hostile value now and then. It only reads the world, so its lines are a script
// that the real program can play again.
#pragma once

#include <deque>

#include "server/console.h"

namespace loam {

class RandomPlayer {
 public:
  /// The administrator of a multiplayer world, who keeps the others in the game.
  static constexpr std::string_view ADMIN = "root";

  explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

  std::string next_line(const Console& console);
  /// Remembers the forms in what the console has printed.
  void read(std::string_view printed);

 private:
  void plan();
  std::string next_usage();
  std::string expand(std::string_view& usage);
  std::string value(std::string_view kind);
  std::string sane_value(std::string_view kind, std::string_view filter);
  std::string hostile_value(std::string_view kind);

  std::string position();
  std::string object(std::string_view filter);
  std::string form();
  std::string field();
  std::string slot();
  std::string one_of(std::string_view words);
  template <class Table>
  std::string key_of(const Table& table, std::string_view filter = "");

  Random random_;
  const Console* console_ = nullptr;
  /// Usage texts. Each becomes a line only when its turn has come, so that it sees what the earlier ones did.
  std::deque<std::string> planned_;
  /// The verbs and commands still to come before any is used again.
  Names deck_;
  bool is_first_deck_ = true;
  /// Texts by name, and the one that the player is looking at.
  Fields forms_;
  std::string form_name_, form_text_;
  std::string last_item_, last_position_ = "~,~,~";
};

}  // namespace loam
