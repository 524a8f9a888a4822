/*
 * Tests the store behind the settings file: reading and rewriting text, overrides for one run, and
 * warnings about doubtful values. A value can come from an override, the file or a built-in
 * default, and get() tells which one counts. read() takes in the file, set() changes its text, and
 * override_for_run() leaves the text alone. Warnings go to the callback given to
 * report_warnings_to(), so most tests collect them in a list and compare both the wording and the
 * order.
 */
#include "engine/headless/settings_store.h"

#include "tests/fixture/scene.h"

namespace loam::headless {
namespace {

TEST(SettingsFile, KeepsItsCommentsAndTakesChangesButNoOverrides) {
  SettingsStore settings;
  settings.read("# mine\nmotd=old\n\nmotd = a = b\r\nspeed = 1", "loam.conf");
  settings.override_for_run("speed", "2");
  settings.override_for_run("name", "root");
  // The later of two lines with the same key counts, and a value runs on after the first equals
  // sign.
  EXPECT_EQ(settings.get("motd"), "a = b");
  EXPECT_EQ(settings.get("speed"), "2");
  EXPECT_EQ(settings.get("mg_name"), "biomes");
  // A known setting without a default gives nothing, unlike mg_name above.
  EXPECT_EQ(settings.get("enable_damage"), std::nullopt);

  settings.set("motd", "new");
  settings.set("name", "admin");
  // Setting a key ends its override, so the new value counts at once.
  EXPECT_EQ(settings.get("name"), "admin");
  // Only the motd line that counts is changed. The overridden speed keeps its 1 from the file, the
  // new key goes at the end, and the missing last line break is added.
  EXPECT_EQ(settings.text(), "# mine\nmotd=old\n\nmotd = new\nspeed = 1\nname = admin\n");
}

TEST(SettingsFile, WritesTheLinesItKeepsSoThatTheyReadBackWhateverCarriageReturnsTheyEndIn) {
  SettingsStore settings, again;
  settings.read("# mine\r\r\n\r\r\nmotd = hi\r\r\r\n\r\r", "loam.conf");
  // All carriage returns at a line's end are dropped, however many there are. The last two, with
  // no line break after them, still make an empty line of their own.
  EXPECT_EQ(settings.text(), "# mine\n\nmotd = hi\n\n");
  again.read(settings.text(), "loam.conf");
  EXPECT_EQ(again.text(), settings.text());
  EXPECT_EQ(again.get("motd"), "hi");
  for (const char* empty : {"", "\n", "\r\n"}) {
    // Reading again replaces the earlier content. An empty file stays empty, while a single line
    // break counts as one empty line.
    settings.read(empty, "loam.conf");
    EXPECT_EQ(settings.text(), empty[0] ? "\n" : "") << empty;
  }
}

TEST(SettingsFile, RefusesWhatALineCannotHold) {
  SettingsStore settings;
  for (const char* key : {"", "#a", "a b", "a=b", "a\nb"}) EXPECT_FALSE(settings.set(key, "1")) << key;
  // Written as it is, this value would add a second line that sets name.
  EXPECT_FALSE(settings.set("motd", "hi\nname = mallory"));
  EXPECT_EQ(settings.text(), "");
  // The empty line counts too, so the line without an equals sign is the third.
  EXPECT_THAT(error_of([&] { settings.read("a = 1\n\noops\n", "loam.conf"); }), StartsWith("loam.conf: line 3"));
}

// One case: a value written for a key, and the warning it earns without the prefix that tells
// where the value came from.
struct Doubtful {
  std::string_view key, value, warning;
  /// What the game reads; nothing when the setting counts as unset.
  std::optional<std::string_view> used;
};
// An unreadable value gives the default, or unset where there is none, while a readable number out
// of range moves to the nearest limit: for active_block_range 1e308 becomes 16. A fraction where a
// whole number is needed is not rounded but gives the default. The mob rules keep the text as
// written, since its readable half still counts. One row needs the delimiter R"x( because its text
// holds a closing bracket followed by a quote, which would end a plain raw string.
constexpr Doubtful DOUBTFUL[] = {
    {"time_speed", "junk", R"(time_speed: "junk" is not a number, so 72 is used)", "72"},
    {"creative_mode", "maybe", R"(creative_mode: "maybe" is neither true nor false, so false is used)", "false"},
    {"item_collection", "on", R"(item_collection: "on" is neither true nor false, so true is used)", "true"},
    {"rollback_keep_days", "-1", R"(rollback_keep_days: "-1" is below 0, so 0 is used)", "0"},
    {"rollback_keep_days", "abc", R"(rollback_keep_days: "abc" is not a number, so 30 is used)", "30"},
    {"rollback_keep_days", "nan", R"(rollback_keep_days: "nan" is not a number, so 30 is used)", "30"},
    {"active_block_range", "1e308", R"(active_block_range: "1e308" is above 16, so 16 is used)", "16"},
    {"players_per_globalstep", "2.5", R"(players_per_globalstep: "2.5" is not a whole number, so 20 is used)", "20"},
    {"players_per_globalstep", "0", R"(players_per_globalstep: "0" is below 1, so 1 is used)", "1"},
    {"enable_fire", "sometimes", R"(enable_fire: "sometimes" is neither true nor false, so it counts as unset)", {}},
    {"default_privs", "", "default_privs: the value is empty, so it names no privileges; leave it out for the default",
     ""},
    {"mobs_animal:cow", "junk",
     R"(mobs_animal:cow: "junk" is not CHANCE,COUNT, so the rule keeps its own chance and count)", "junk"},
    {"static_spawnpoint", "junk", R"(static_spawnpoint: "junk" is no position, so it counts as unset)", {}},
    {"static_spawnpoint",
     "(0,31001,0)",
     R"x(static_spawnpoint: "(0,31001,0)" lies outside the map, so it counts as unset)x",
     {}},
    {"mobs_animal:cow", "often,2",
     R"(mobs_animal:cow: "often,2" is not CHANCE,COUNT, so the rule keeps its own chance)", "often,2"},
    {"mobs_animal:cow", "500,lots",
     R"(mobs_animal:cow: "500,lots" is not CHANCE,COUNT, so the rule keeps its own count)", "500,lots"},
};

TEST(SettingsFile, NamesEachDoubtfulValueOnceAndUsesWhatItSays) {
  for (const auto& [key, value, warning, used] : DOUBTFUL) {
    SettingsStore settings;
    Names warnings;
    settings.report_warnings_to([&](std::string_view text) { warnings.emplace_back(text); });
    settings.read(concat("# mine\n", key, " = ", value, "\n"), "loam.conf");
    EXPECT_EQ(settings.get(key), used) << key << " = " << value;
    // A second read must not warn again; the list below would show it.
    EXPECT_EQ(settings.get(key), used);
    settings.override_for_run(key, value);
    settings.set(key, value);
    EXPECT_THAT(warnings, ElementsAre(concat("loam.conf: line 2: ", warning), concat("--set ", warning), warning));
    EXPECT_EQ(settings.text(), concat("# mine\n", key, " = ", value, "\n"));
  }
}

TEST(SettingsFile, NamesAnUnreadableValueThatAnOverrideReplacesWithoutClaimingItIsUsed) {
  SettingsStore settings;
  Names warnings;
  settings.report_warnings_to([&](std::string_view text) { warnings.emplace_back(text); });
  settings.override_for_run("time_speed", "1000");
  settings.read("time_speed = junk\n", "loam.conf");
  EXPECT_THAT(warnings, ElementsAre(R"(loam.conf: line 1: time_speed: "junk" is not a number; --set replaces it for )"
                                    "this run"));
  EXPECT_EQ(settings.get("time_speed"), "1000");
  // The typed copy used by the steps must follow the override as well, not only the text that
  // get() returns.
  EXPECT_EQ(settings.for_steps().time_speed, 1000);
}

/// The file holds `file`, and `--set` gives `run`, before the file is read, as at start.
struct Sources {
  std::string_view file, run;
  std::optional<std::string_view> used;
  std::vector<std::string_view> warnings;
};
// An unreadable or empty override gives way to a readable value in the file, the empty one without
// a warning. A number out of range can still be read, so -5 becomes 0 and wins over the file's
// 100. If neither can be read, the default applies and both are reported, the override first. For
// a mob rule there is no such default, and the override's text stays.
const Sources SOURCES[] = {
    {"enable_damage = true",
     "maybe",
     "true",
     {R"(--set enable_damage: "maybe" is neither true nor false, so true is used, from line 2 of loam.conf)"}},
    {"enable_damage = perhaps",
     "maybe",
     "false",
     {R"(--set enable_damage: "maybe" is neither true nor false, so false is used)",
      R"(loam.conf: line 2: enable_damage: "perhaps" is neither true nor false, so false is used)"}},
    {"enable_damage = true", "", "true", {}},
    {"mg_name = v6", "", "v6", {}},
    {"time_speed = 100", "-5", "0", {R"(--set time_speed: "-5" is below 0, so 0 is used)"}},
    {"time_speed = junk",
     "1000",
     "1000",
     {R"(loam.conf: line 2: time_speed: "junk" is not a number; --set replaces it for this run)"}},
    {"mobs_animal:cow = 500,3",
     "junk",
     "500,3",
     {R"(--set mobs_animal:cow: "junk" is not CHANCE,COUNT, so 500,3 is used, from line 2 of loam.conf)"}},
    {"mobs_animal:cow = lots",
     "junk",
     "junk",
     {R"(--set mobs_animal:cow: "junk" is not CHANCE,COUNT, so the rule keeps its own chance and count)",
      R"(loam.conf: line 2: mobs_animal:cow: "lots" is not CHANCE,COUNT; --set replaces it for this run)"}},
    {"static_spawnpoint = 1,2,3",
     "junk",
     "1,2,3",
     {R"(--set static_spawnpoint: "junk" is no position, so 1,2,3 is used, from line 2 of loam.conf)"}},
    {"static_spawnpoint = 40000,0,0",
     "",
     std::nullopt,
     {R"(loam.conf: line 2: static_spawnpoint: "40000,0,0" lies outside the map, so it counts as unset)"}},
};

TEST(SettingsFile, AnOverrideThatIsEmptyOrCannotBeReadGivesWayToTheFileAndTheFileToTheDefault) {
  for (const auto& [file, run, used, expected] : SOURCES) {
    SettingsStore settings;
    Names warnings;
    settings.report_warnings_to([&](std::string_view text) { warnings.emplace_back(text); });
    // The key is the part before the first space: "time_speed = 100" gives "time_speed".
    const std::string_view key = file.substr(0, file.find(' '));
    settings.override_for_run(key, run);
    settings.read(concat("# mine\n", file, "\n"), "loam.conf");
    EXPECT_EQ(settings.get(key), used) << file << ", --set " << run;
    // The text given on the command line stays available even where another value is used.
    EXPECT_EQ(settings.get_as_written(key), run);
    EXPECT_THAT(warnings, testing::ElementsAreArray(expected)) << file << ", --set " << run;
  }
}

TEST(SettingsFile, KeepsQuietAboutReadableValuesAndNamesOnlyTheKeyThatNothingReads) {
  SettingsStore settings;
  // Zero, No, empty values and mob rules with one half left out are all readable, so only the
  // first key may earn a warning.
  settings.read(
      "nosuch_setting = secret\ntime_speed = 0\nenable_damage = No\nname =\nitem_entity_ttl =\nmobs_animal:cow = 1\n"
      "mg_name =\nmobs_animal:pig = 0,\nmobs_monster:zombie = ,3\nmobs:own = junk",
      "loam.conf");
  settings.override_for_run("typo", "1");
  // A key set from code is not reported, even though no known setting has this name.
  settings.set("motto", "dig deep");
  Names warnings;
  // The callback is set only now, so warnings from before must have been kept for it.
  settings.report_warnings_to([&](std::string_view text) { warnings.emplace_back(text); });
  EXPECT_THAT(warnings, ElementsAre(StartsWith("loam.conf: line 1: nosuch_setting: no setting of that name is known"),
                                    StartsWith("--set typo: no setting of that name is known")));
  EXPECT_EQ(settings.get("time_speed"), "0");
  EXPECT_EQ(settings.get("item_entity_ttl"), std::nullopt);
  EXPECT_EQ(settings.get("name"), std::nullopt);
  // An empty value counts as unset for get(), which then falls back to the default if there is
  // one, as with mg_name. The raw text still tells an empty line from a missing one.
  EXPECT_EQ(settings.get_as_written("name"), "");
  EXPECT_EQ(settings.get("mg_name"), "biomes");
}

}  // namespace
}  // namespace loam::headless
