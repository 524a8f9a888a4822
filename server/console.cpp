/*
 * Runs lines of text as verbs against a world, and turns what goes wrong into output and an exit
 * status. `run` passes a line to `interpret`, which finds the verb and calls it with this console.
 * Mistakes and refusals let the session go on, while other exceptions go through `fail_with` and
 * end it. The flags for errors and for changes are shared throughout: `finish` takes its result
 * from the first, and `save_changes` skips a save by the second.
 */
#include "server/console.h"

#include <algorithm>
#include <cstdlib>

#include "engine/headless/map/area.h"
#include "engine/headless/storage/storage.h"
#include "server/suggestion.h"
#include "server/verbs/verbs.h"

namespace loam {
namespace {

constexpr std::string_view SINGLE_PLAYER = "player";
constexpr std::string_view NOT_SAVED = "The world could not be saved: ";
/// How often, in real time, a run of steps looks up from its work.
constexpr std::chrono::milliseconds GLANCE_INTERVAL{100};

}  // namespace

struct Console::Claim {
  headless::NodeArea area;
  std::string owner;
};

// Held by a shared pointer in both the console and its protection hook, so that boxes added after
// the hook was installed count as well.
struct Console::Claims {
  std::vector<Claim> boxes;
  /// The cell and the player's name.
  std::optional<std::pair<NodePos, std::string>> first_barred;
};

void insist(const headless::Refusal& refusal) {
  if (refusal) throw Refused(*refusal);
}

Console::Console(GameServer& server, Output& output, ConsoleOptions options)
    : core(server.core), world(server.world), output(output), options_(std::move(options)) {}

void Console::start() {
  headless::Refusal refusal;
  try {
    if (core.server.is_singleplayer()) {
      make_current(SINGLE_PLAYER);
      refusal = world.join(SINGLE_PLAYER, "");
    }
  } catch (const headless::StorageError&) {
    // Has to come before the general handler, which would turn it into a logged failure. A damaged
    // world reaches the caller, whereas another failure returns normally with the console ended.
    throw;
  } catch (const std::exception& failure) {
    fail_with(failure);
  }
  // Stands outside the `try`, so that a refusal goes to the caller and not to the handlers above.
  insist(refusal);
  output.flush();
}

void Console::run(std::string_view line) {
  ++line_number_;
  // Such as a command of the rules that failed to write or read what it was for: "/auth_save", "/auth_reload".
  const int errors_before = output.errors_logged();
  try {
    interpret(line);
  } catch (const LineError& mistake) {
    has_errors_ = true;
    output.error(concat("line ", line_number_, ": ", mistake.what()));
  } catch (const Refused& refusal) {
    // A refusal is an answer, not a mistake in the script, so by itself it does not touch the exit
    // status.
    output.line("refused: ", refusal.what());
  } catch (const std::exception& failure) {
    fail_with(failure);
  }
  if (output.errors_logged() > errors_before) has_errors_ = true;
  output.flush();
}

void Console::interpret(std::string_view line) {
  // Measured before trimming, so blanks count too. `LineReader` cuts a long line to no less than
  // one byte over this limit, so that it still fails here.
  if (line.size() > MAX_LINE_BYTES) throw LineError("expected a line of at most ", MAX_LINE_BYTES, " bytes");
  line = trim(line);
  if (line.empty() || line.starts_with('#')) return;

  const Verb& verb = verb_named(take_verb(line));
  Words words(line, current_player());
  // Set before the verb runs, because one that throws halfway may already have changed the world.
  // Blank lines and comments return earlier and leave no reason to save.
  has_changes_ = true;
  verb.run(*this, words);
}

bool Console::has_ended() const { return has_quit_ || world.shutdown_is_due() || options_.is_interrupted(); }

void Console::fail(std::string_view reason) {
  output.log(LogLevel::error, reason);
  has_errors_ = has_quit_ = true;
}

void Console::fail_with(const std::exception& failure) {
  // A module is named only when one is on record and the failure is not one of storage, which is
  // reported bare. With "fire" on record, a failure "x" reads "Error in module fire: x".
  const std::string_view module = core.blame.module();
  if (module.empty() || dynamic_cast<const headless::StorageError*>(&failure))
    fail(failure.what());
  else
    fail(concat("Error in module ", module, ": ", failure.what()));
}

int Console::finish() {
  // What the rules could not write as they stopped, such as accounts that another user's file keeps out, is lost.
  const int errors_before = output.errors_logged();
  try {
    // The settings go first, because the shutdown saves the world and would otherwise do so
    // without them.
    options_.save_settings();
    world.shut_down();
  } catch (const headless::StorageError& failure) {
    fail(concat(NOT_SAVED, failure.what()));
  } catch (const std::exception& failure) {
    fail_with(failure);
  }
  if (output.errors_logged() > errors_before) has_errors_ = true;
  output.flush();
  return has_errors_ ? EXIT_FAILURE : EXIT_SUCCESS;
}

// Gives false where `write` throws and does not end the console, so that steps go on after a
// periodic save has failed.
bool Console::attempt_to_save(const std::function<void()>& write) {
  try {
    write();
    return true;
  } catch (const std::exception& failure) {
    output.log(LogLevel::error, concat(NOT_SAVED, failure.what()));
    return false;
  }
}

bool Console::save() {
  const int errors_before = output.errors_logged();
  const bool saved = attempt_to_save([&] {
    options_.save_settings();
    world.checkpoint();
  });
  // After a failure the changes still count as unsaved, so `save_changes` will try again.
  has_changes_ = !saved;
  // A later save may succeed, but what this one would have kept may have been lost since. A save that is kept but
  // logged an error, such as a file that could not be moved into place after the commit, leaves work undone too.
  if (!saved || output.errors_logged() > errors_before) has_errors_ = true;
  // Set after a failed save too. Otherwise `run_steps` would find the interval exceeded and try
  // again at every step.
  last_save_ = Clock::now();
  output.flush();
  return saved;
}

void Console::save_changes() {
  if (has_changes_) save();
}

// What is kept is a name and not a pointer, so a player who has left gives null and one who comes
// back is found again.
Player* Console::current_player() const { return core.players.get_player_by_name(current_); }

headless::Connection& Console::client() const {
  headless::Connection* connection = world.connection(current_);
  if (!connection) throw nobody_is_current();
  return *connection;
}

Object& Console::object(std::uint64_t number) const {
  Object* found = world.object_numbered(number);
  // An object may still be found by its number after it was marked as removed; to a verb both
  // cases are the same.
  if (!found || found->is_removed()) throw Refused("there is no object #", number);
  return *found;
}

const Inventory* Console::inventory(const InventoryLocation& place) const {
  const Inventory* found = core.inventories.find(place);
  // For a node or a player, having no inventory is an ordinary answer and the caller gets null.
  // Only a detached inventory goes on to the search for a similar name.
  if (found || place.kind != InventoryLocation::Kind::detached) return found;
  Names names;
  for (const auto& [name, definition] : core.detached_inventories()) names.push_back(name);
  throw Refused("there is no inventory ", cited(place.name), suggestion(place.name, names));
}

// `done` starts at 1 and the step comes first in the loop, so the progress shown counts steps that
// are complete. A count of zero or less runs nothing.
void Console::run_steps(std::int64_t count) {
  Clock::time_point last_glance = Clock::now();
  for (std::int64_t done = 1; done <= count && !world.shutdown_is_due(); ++done) {
    world.step();
    has_changes_ = true;
    const Clock::time_point now = Clock::now();
    if (now - last_save_ >= options_.checkpoint_interval) save();
    // Skips only the look at interruptions, the flush and the progress. The loop's own condition
    // still checks for a shutdown after each step, and the save above has had its turn.
    if (now - last_glance < GLANCE_INTERVAL) continue;

    last_glance = now;
    if (has_ended()) return;
    output.flush();
    if (options_.shows_progress)
      output.progress(concat("waited ", to_int(done * headless::STEP_SECONDS), " of ",
                             shown(count * headless::STEP_SECONDS), " s; Ctrl-C saves and exits"));
  }
}

// The hook is installed with the first box only; later calls just add to the list that it reads.
// Installing it each time would wrap it around itself.
void Console::protect(NodePos corner1, NodePos corner2, std::string_view owner) {
  if (!claims_) {
    claims_ = std::make_shared<Claims>();
    // Captures the claims and the earlier hook by value, and not `this`. Where no box bars the
    // player, the earlier hook decides.
    core.protection = [claims = claims_, earlier = core.protection](NodePos pos, std::string_view name) {
      const auto bars = [&](const Claim& claim) { return claim.area.contains(pos) && claim.owner != name; };
      // One barring box is enough. Where a box of "ann" overlaps one of "bob", each is kept out of
      // the shared cells by the other's.
      if (!std::ranges::any_of(claims->boxes, bars)) return earlier(pos, name);
      // Only players are asked about by name; the rest ask for nobody.
      if (!claims->first_barred && !name.empty()) claims->first_barred.emplace(pos, name);
      return true;
    };
  }
  claims_->boxes.push_back({headless::NodeArea::between(corner1, corner2), std::string(owner)});
}

void Console::forget_barred() {
  if (claims_) claims_->first_barred.reset();
}

// Only one entry is kept, the first since it was last cleared. If that one belongs to another
// player, the answer for `name` is nothing.
std::optional<NodePos> Console::barred(std::string_view name) const {
  if (!claims_ || !claims_->first_barred || claims_->first_barred->second != name) return {};
  return claims_->first_barred->first;
}

}  // namespace loam
