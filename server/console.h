// The interpreter: runs lines against a world, keeps it saved, and ends it. Where the lines come from is not its
// affair.
#pragma once

#include <chrono>

#include "server/game_server.h"
#include "server/output.h"
#include "server/words.h"

namespace loam {

/// Throws Refused when the engine has refused.
void insist(const headless::Refusal& refusal);

struct ConsoleOptions {
  /// Called before every save, to hand the settings to it.
  std::function<void()> save_settings = [] {};
  /// Whether the program has been asked to stop.
  std::function<bool()> is_interrupted = [] { return false; };
  bool shows_progress = false;
  /// Real time between saves while steps run.
  std::chrono::milliseconds checkpoint_interval{5000};
};

/// Start it, run lines until it has ended or there are no more, and finish it.
class Console {
 public:
  /// `output` is the server's screen.
  Console(GameServer& server, Output& output, ConsoleOptions options = {});

  /// Lets `player` join a single-player world. Throws when that is refused or the world is damaged; nothing is saved.
  void start();
  /// Never throws: what goes wrong is printed, and an exception from the rules ends the console.
  void run(std::string_view line);
  /// After `quit`, a shutdown, an interruption or a failure.
  bool has_ended() const;
  /// Logs an error, and ends the console with it.
  void fail(std::string_view reason);
  /// Shuts the world down and saves it. Gives the exit status.
  int finish();

  /// False, with the error logged, when it fails; the last good save stays.
  bool save();
  /// The same, unless no line has run since the last.
  void save_changes();

  // For the verbs.
  Core& core;
  headless::World& world;
  Output& output;

  /// Null when nobody is current.
  Player* current_player() const;
  /// These two throw LineError when nobody is. Any action may disconnect the player: ask anew after each.
  headless::Connection& client() const;
  Player& player() const { return client().player(); }
  void make_current(std::string_view name) { current_ = name; }
  /// Throws Refused when there is none.
  Object& object(std::uint64_t number) const;
  /// Throws Refused, with the nearest name, for a detached inventory that does not exist. Null for a node without one.
  const Inventory* inventory(const InventoryLocation& place) const;

  void run_steps(std::int64_t count);
  /// Protects a box against everyone but its owner.
  void protect(NodePos corner1, NodePos corner2, std::string_view owner);
  /// Forgets where a box last kept someone out, so that `barred` tells of the next action alone.
  void forget_barred();
  /// The first cell since `forget_barred` that the rules asked about for `name` and a box kept from them. A rule that
  /// checks something else first never asks, so this is what tells protection from the reason it gives up for.
  std::optional<NodePos> barred(std::string_view name) const;
  void quit() { has_quit_ = true; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Claim;
  struct Claims;

  void interpret(std::string_view line);
  void fail_with(const std::exception& failure);
  bool attempt_to_save(const std::function<void()>& write);
  /// Says why a save failed: where the same files are left out for the same reasons as the last time, in short.
  void say_not_saved(const std::exception& failure);

  ConsoleOptions options_;
  std::string current_;
  std::int64_t line_number_ = 0;
  bool has_quit_ = false, has_errors_ = false, has_changes_ = true;
  /// Why the last save left files out, as said in full, or "".
  std::string said_left_out_;
  Clock::time_point last_save_ = Clock::now();
  /// Shared with the protection hook, which may outlive the console.
  std::shared_ptr<Claims> claims_;
};

}  // namespace loam
