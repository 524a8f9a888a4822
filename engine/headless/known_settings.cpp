/*
 * Holds the table of known settings and judges a value's text against the type and range of its
 * entry. A reading first deals with an empty value, then rejects text that cannot be used at all,
 * and only then draws numbers in to the range. Rejected text yields a complaint without a value,
 * while an adjusted number yields both. Values that pass are handed back as text in their original
 * spelling, so whoever uses them still has to parse them.
 */
#include "engine/headless/known_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/api/map.h"
#include "support/position_text.h"
#include "support/text.h"

namespace loam::headless {
namespace {

using enum SettingType;

// Key, type, what stands in for what cannot be read, and the range.
constexpr KnownSetting KNOWN[] = {
    // The world
    {"enable_damage", flag, "false"},
    {"creative_mode", flag, "false"},
    {"mg_name", text},
    {"time_speed", number, "72", 0},
    {"active_block_range", whole_number, "3", 0, 16},
    {"movement_gravity", number, "9.81"},
    {"static_spawnpoint", position},
    {"language", text},
    // Unset, it follows disable_fire.
    {"enable_fire", flag},
    {"disable_fire", flag, "false"},
    {"enable_bed_night_skip", flag, "true"},
    {"enable_bed_respawn", flag, "true"},
    // Accounts
    {"name", text},
    {"default_password", text},
    {"default_privs", privileges},
    {"basic_privs", privileges},
    // Dropped items
    {"item_collection", flag, "true"},
    {"item_water_flow", flag, "true"},
    {"item_entity_ttl", number, "600"},
    // Creatures
    {"mobs_spawn", flag, "true"},
    {"mobs_spawn_protected", flag, "true"},
    {"only_peaceful_mobs", flag, "false"},
    {"mob_chance_multiplier", number, "1", 0},
    {"max_objects_per_block", number, "99", 0},
    {"mob_difficulty", number, "1", 0},
    {"mobs_drop_items", flag, "true"},
    {"mobs_griefing", flag, "true"},
    {"remove_far_mobs", flag, "true"},
    {"mobs_disable_blood", flag, "false"},
    {"mob_show_health", flag, "false"},
    // The spawn rules, by the name of the mob they place
    {"mobs_animal:bear", chance_and_count},
    {"mobs_animal:bunny", chance_and_count},
    {"mobs_animal:chicken", chance_and_count},
    {"mobs_animal:cow", chance_and_count},
    {"mobs_animal:kitten", chance_and_count},
    {"mobs_animal:pig", chance_and_count},
    {"mobs_animal:sheep_black", chance_and_count},
    {"mobs_animal:sheep_brown", chance_and_count},
    {"mobs_animal:sheep_dark_grey", chance_and_count},
    {"mobs_animal:sheep_grey", chance_and_count},
    {"mobs_animal:sheep_white", chance_and_count},
    {"mobs_animal:wolf", chance_and_count},
    {"mobs_monster:skeleton", chance_and_count},
    {"mobs_monster:small_spider", chance_and_count},
    {"mobs_monster:spider", chance_and_count},
    {"mobs_monster:zombie", chance_and_count},
    // The server
    {"enable_rollback_recording", flag, "false"},
    {"rollback_keep_days", number, "30", 0},
    {"players_per_globalstep", whole_number, "20", 1},
    {"profiler.load", flag, "false"},
    {"main_menu_script", text},
};

// Case does not matter, and any number counts as a flag, so "YES", "0" and "2" all pass. This only
// tells whether the value reads, not which way it is set.
bool is_flag(std::string_view value) {
  const std::string word = to_lower(value);
  return word == "y" || word == "yes" || word == "true" || word == "n" || word == "no" || word == "false" ||
         parse_number(word);
}

/// Why the value cannot be used at all; empty when it can.
std::string unreadable(const KnownSetting& setting, std::string_view value) {
  const auto read = parse_number(value);
  switch (setting.type) {
    case flag: return is_flag(value) ? "" : concat(quote(value), " is neither true nor false");
    case number: return read ? "" : concat(quote(value), " is not a number");
    // Judged by value, not by spelling: "3.0" is whole, "3.5" is not.
    case whole_number: return read && *read == std::floor(*read) ? "" : concat(quote(value), " is not a whole number");
    case chance_and_count: {
      // Empty pieces are kept so that the count stays in the second field: ",5" gives an empty
      // chance and 5, not a chance of 5.
      const Names fields = split(value, ",", EmptyPieces::keep);
      // One readable field is enough, so "8000,x" passes here and half_read then reports the
      // other; "x,y" is refused.
      const bool has_a_number = parse_number(fields[0]) || (fields.size() > 1 && parse_number(fields[1]));
      return has_a_number ? "" : concat(quote(value), " is not CHANCE,COUNT");
    }
    case position: {
      const auto pos = string_to_pos(value);
      if (!pos) return concat(quote(value), " is no position");
      // Text that parses as a position is still refused when it lies outside the map, as there is
      // no nearest value to fall back on here.
      return is_valid_pos(*pos) ? "" : concat(quote(value), " lies outside the map");
    }
    case text:
    case privileges: return "";
  }
  return "";
}

/// For a spawn rule's value of which one of the two numbers reads: what the rule keeps of its own.
std::string half_read(std::string_view value) {
  const Names fields = split(value, ",", EmptyPieces::keep);
  // A missing or empty field is not reported: "8000" and "8000," draw no complaint, while "8000,x"
  // names the count and "x,2" the chance.
  const auto is_not_a_number = [&](size_t field) {
    return field < fields.size() && !fields[field].empty() && !parse_number(fields[field]);
  };
  const std::string_view kept = is_not_a_number(0) ? "chance" : is_not_a_number(1) ? "count" : "";
  return kept.empty() ? "" : concat(quote(value), " is not CHANCE,COUNT, so the rule keeps its own ", kept);
}

}  // namespace

std::span<const KnownSetting> known_settings() { return KNOWN; }

// The pointer leads into the constant table and stays valid. Some keys here contain a colon, so
// is_module_key holds for them too; look here first to learn their type.
const KnownSetting* find_known_setting(std::string_view key) {
  const auto found = std::ranges::find(KNOWN, key, &KnownSetting::key);
  return found == std::end(KNOWN) ? nullptr : found;
}

SettingReading read_setting(const KnownSetting& setting, std::string_view value) {
  if (value.empty())
    return setting.type == privileges
               ? SettingReading{"", "the value is empty, so it names no privileges; leave it out for the default"}
               : SettingReading{};
  // The value is left unset, which is different from an empty string and lets the next source take
  // over.
  if (std::string why = unreadable(setting, value); !why.empty()) return {.complaint = std::move(why)};
  if (setting.type == chance_and_count) return {std::string(value), half_read(value)};
  // A flag may be written as a number, but it is no amount to hold to a range. Plain text that
  // happens to be a number passes, since its entries have infinite bounds.
  if (const auto number = parse_number(value); number && setting.type != flag) {
    // The bounds themselves are accepted. For active_block_range, with a range of 0 to 16, a value
    // of 20 gives way to 16 and -1 to 0, each with a complaint.
    if (*number < setting.min) return {number_text(setting.min), concat(quote(value), " is below ", setting.min)};
    if (*number > setting.max) return {number_text(setting.max), concat(quote(value), " is above ", setting.max)};
  }
  return {.value = std::string(value)};
}

}  // namespace loam::headless
