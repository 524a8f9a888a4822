/*
 * Keeps a settings file as its lines and as the values parsed from them, with the values for this
 * run in a map above. Lookups through get walk the sources in use and take the first value that
 * can be read. A change to the values is followed by refresh, which renews the step settings, and
 * then by check, which warns of a bad value and asks use what takes its place. Overrides given
 * before a file is read wait for that check, and warnings wait in pending_ until there is a
 * reporter.
 */
#include "engine/headless/settings_store.h"

#include <algorithm>
#include <stdexcept>

#include "engine/headless/known_settings.h"

namespace loam::headless {
namespace {

struct Default {
  std::string_view key, value;
};
constexpr Default DEFAULTS[] = {
    {"default_privs", "interact,shout"},
    {"default_password", ""},
    {"active_block_range", "3"},
    {"mg_name", "biomes"},
    {"time_speed", "72"},
};

constexpr std::string_view UNKNOWN_KEY = "no setting of that name is known here; a module of your own may read it";

std::optional<std::string> default_of(std::string_view key) {
  const auto* found = std::ranges::find(DEFAULTS, key, &Default::key);
  return found == std::end(DEFAULTS) ? std::nullopt : std::optional<std::string>(found->value);
}

// Without the cast, bytes above 0x7f would be negative where char is signed, and UTF-8 text would
// count as control characters.
bool is_control(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }

/// Whether a line `key = value` would read back as just that.
bool fits_a_line(std::string_view key, std::string_view value) {
  // A line feed in a value would become a second line when the text is read again. A tab inside a
  // value does no harm.
  return SettingsStore::can_hold_key(key) &&
         std::ranges::none_of(value, [](char c) { return is_control(c) && c != '\t'; });
}

}  // namespace

// read splits at the first '=' and skips lines that start with '#'. A key "a=b" would come back as
// "a", and "#a" as a comment.
bool SettingsStore::can_hold_key(std::string_view key) {
  return !key.empty() && !key.starts_with('#') &&
         std::ranges::none_of(key, [](char c) { return is_control(c) || c == ' ' || c == '='; });
}

std::optional<std::string> SettingsStore::get(std::string_view key) const { return use(key, Source::run).value; }

// Readability plays no part here: an override that get would pass over still wins.
std::optional<std::string> SettingsStore::get_as_written(std::string_view key) const {
  for (const Source source : {Source::run, Source::file})
    if (const std::string* given = given_value(key, source)) return *given;
  return default_of(key);
}

bool SettingsStore::set(std::string_view key, std::string_view value) {
  if (!fits_a_line(key, value)) return false;
  // A new key gets the index of the line that is appended next: with 5 lines, index 5. A known key
  // keeps its line, so its place in the file and the comments around it stay.
  const auto [place, is_new] = entries_.try_emplace(std::string(key), Entry{"", lines_.size()});
  if (is_new) lines_.emplace_back();
  Entry& entry = place->second;
  // Trimmed as read would trim it, so the value is the same now as after the text is read again.
  entry.value = trim(value);
  lines_[entry.line] = concat(key, " = ", entry.value);
  // An override left in place would hide the value just set.
  erase_key(overrides_, key);
  refresh();
  check(key, {.source = Source::file});
  return true;
}

bool SettingsStore::override_for_run(std::string_view key, std::string_view value) {
  if (!fits_a_line(key, value)) return false;
  overrides_.insert_or_assign(std::string(key), std::string(trim(value)));
  refresh();
  // Until a file is read, a key is queued once however often it is given; the later check sees its
  // last value.
  if (!file_name_) {
    if (std::ranges::find(unchecked_overrides_, key) == unchecked_overrides_.end())
      unchecked_overrides_.emplace_back(key);
  } else {
    check(key, {.source = Source::run, .where = "--set ", .names_unknown_keys = true});
  }
  return true;
}

// Works on local copies and assigns the members only when every line has passed, so a malformed
// line throws with the old settings intact. Overrides are kept.
void SettingsStore::read(std::string_view text, std::string_view file_name) {
  Names lines = loam::lines(text, EmptyPieces::keep);
  // What follows the last line feed is a line of its own only where it holds something, carriage returns too.
  if (!lines.empty() && lines.back().empty() && (text.empty() || text.ends_with('\n'))) lines.pop_back();

  StringMap<Entry> entries;
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = trim(lines[index]);
    if (line.empty() || line.starts_with('#')) continue;
    const size_t equals = line.find('=');
    const std::string_view key = trim(line.substr(0, equals));
    // Without an '=', npos + 1 wraps to 0, so this takes the whole line instead of throwing, and
    // the test below rejects it.
    const std::string_view value = trim(line.substr(equals + 1));
    // The line itself stays out of the message: it may hold a password.
    if (equals == line.npos || !fits_a_line(key, value))
      throw std::runtime_error(concat(file_name, ": line ", index + 1, ": expected \"key = value\""));
    // The last line for a key wins and brings its index along, so set rewrites the line that
    // counts.
    entries.insert_or_assign(std::string(key), Entry{std::string(value), index});
  }
  lines_ = std::move(lines);
  entries_ = std::move(entries);
  file_name_ = file_name;
  refresh();
  // Only now can a warning about an override say what takes its place.
  for (const std::string& key : std::exchange(unchecked_overrides_, {}))
    check(key, {.source = Source::run, .where = "--set ", .names_unknown_keys = true});
  check_file(file_name);
}

void SettingsStore::check_file(std::string_view file_name) {
  struct Given {
    size_t line;
    std::string_view key, value;
  };
  std::vector<Given> in_file_order;
  for (const auto& [key, entry] : entries_) in_file_order.push_back({entry.line, key, entry.value});
  // The map's order is not that of the file, and the warnings should follow the lines.
  std::ranges::sort(in_file_order, {}, &Given::line);
  for (const auto& [line, key, value] : in_file_order)
    check(key,
          {.source = Source::file, .where = concat(file_name, ": line ", line + 1, ": "), .names_unknown_keys = true});
}

void SettingsStore::report_warnings_to(std::function<void(std::string_view)> report) {
  report_ = std::move(report);
  // The list is emptied before the reporter runs, so a warning is passed on once.
  for (const std::string& warning : std::exchange(pending_, {})) report_(warning);
}

const std::string* SettingsStore::given_value(std::string_view key, Source source) const {
  if (source == Source::run) return lookup(overrides_, key);
  const Entry* entry = source == Source::file ? lookup(entries_, key) : nullptr;
  return entry ? &entry->value : nullptr;
}

SettingsStore::Use SettingsStore::use(std::string_view key, Source first, bool follows_unreadable) const {
  const KnownSetting* known = find_known_setting(key);
  bool is_unreadable = follows_unreadable;
  std::optional<Use> first_unreadable;
  for (const Source source : {Source::run, Source::file}) {
    // Relies on the order of the enumerators: starting from file skips the override, and starting
    // from defaults skips both.
    const std::string* given = source >= first ? given_value(key, source) : nullptr;
    if (!given) continue;
    // An unknown key has no type to be read as, so its first given value stands.
    if (!known) return {*given, source};
    SettingReading reading = read_setting(*known, *given);
    if (reading.value) return {std::move(reading.value), source};
    // Neither a value nor a complaint counts as not given: the search goes on, and the fallback
    // below is not called for.
    if (reading.complaint.empty()) continue;
    is_unreadable = true;
    if (!first_unreadable) first_unreadable = Use{*given, source, true};
  }
  // Reached when no source gave a readable value. The known setting's fallback applies only after
  // an unreadable one; otherwise the default table answers.
  if (is_unreadable && known && !known->fallback.empty()) return {std::string(known->fallback)};
  // A spawn rule logs that its setting is set, whatever the setting holds, and keeps its own numbers for the rest.
  if (first_unreadable && known->type == SettingType::chance_and_count) return *first_unreadable;
  return {default_of(key)};
}

std::string SettingsStore::what_is_used_instead(std::string_view key, Source source) const {
  // Asks for the sources below the rejected one. Passing true makes use treat that one as
  // unreadable although it is not looked at again.
  const Use instead = use(key, source == Source::run ? Source::file : Source::defaults, true);
  if (!instead.value || instead.is_unreadable)
    return find_known_setting(key)->type == SettingType::chance_and_count
               ? ", so the rule keeps its own chance and count"
               : ", so it counts as unset";
  if (instead.source != Source::file) return concat(", so ", *instead.value, " is used");
  return concat(", so ", *instead.value, " is used, from line ", lookup(entries_, key)->line + 1, " of ", *file_name_);
}

void SettingsStore::check(std::string_view key, const Check& how) {
  const KnownSetting* known = find_known_setting(key);
  if (!known && (!how.names_unknown_keys || is_module_key(key))) return;
  // An unknown key's value stays out of the message: it may be a mistyped password.
  if (!known) return warn(concat(how.where, key, ": ", UNKNOWN_KEY));
  const std::string* given = given_value(key, how.source);
  if (!given) return;
  const SettingReading reading = read_setting(*known, *given);
  if (reading.complaint.empty()) return;
  // A value out of range has both a complaint and a reading, the nearest bound, which is then
  // named. One with no reading needs what_is_used_instead. A file value under an override in
  // effect has no consequence in this run.
  std::string consequence;
  if (how.source == Source::file && use(key, Source::run).source == Source::run)
    consequence = "; --set replaces it for this run";
  else if (!reading.value)
    consequence = what_is_used_instead(key, how.source);
  else if (*reading.value != *given)
    consequence = concat(", so ", *reading.value, " is used");
  warn(concat(how.where, key, ": ", reading.complaint, consequence));
}

void SettingsStore::warn(std::string warning) {
  if (report_)
    report_(warning);
  else
    pending_.push_back(std::move(warning));
}

// Has to run after every change to entries_ or overrides_, or for_steps would go on giving the old
// values. A number that no source provides keeps the default of StepSettings.
void SettingsStore::refresh() {
  const StepSettings usual;
  for_steps_ = {
      .time_speed = get_number("time_speed").value_or(usual.time_speed),
      // The ranges of known_settings keep both within bounds.
      .active_block_range = to_int(get_number("active_block_range").value_or(usual.active_block_range)),
      .enable_damage = is_on("enable_damage"),
      .enable_rollback_recording = is_on("enable_rollback_recording"),
      .rollback_keep_days = get_number("rollback_keep_days").value_or(usual.rollback_keep_days),
  };
}

// The last line always ends in a line feed, even if the text that was read had none.
std::string SettingsStore::text() const { return lines_.empty() ? "" : join(lines_, "\n") + '\n'; }

}  // namespace loam::headless
