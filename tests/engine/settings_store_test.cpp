#include "engine/headless/settings_store.h"

#include "tests/fixture/scene.h"

namespace loam::headless {
namespace {

TEST(SettingsFile, KeepsItsCommentsAndTakesChangesButNoOverrides) {
  SettingsStore settings;
  settings.read("# mine\nmotd=old\n\nmotd = a = b\r\nspeed = 1", "loam.conf");
  settings.override_for_run("speed", "2");
  settings.override_for_run("name", "root");
  EXPECT_EQ(settings.get("motd"), "a = b");
  EXPECT_EQ(settings.get("speed"), "2");
  EXPECT_EQ(settings.get("mg_name"), "biomes");
  EXPECT_EQ(settings.get("enable_damage"), std::nullopt);

  settings.set("motd", "new");
  settings.set("name", "admin");
  EXPECT_EQ(settings.get("name"), "admin");
  EXPECT_EQ(settings.text(), "# mine\nmotd=old\n\nmotd = new\nspeed = 1\nname = admin\n");
}

TEST(SettingsFile, RefusesWhatALineCannotHold) {
  SettingsStore settings;
  for (const char* key : {"", "#a", "a b", "a=b", "a\nb"}) EXPECT_FALSE(settings.set(key, "1")) << key;
  EXPECT_FALSE(settings.set("motd", "hi\nname = mallory"));
  EXPECT_EQ(settings.text(), "");
  EXPECT_THAT(error_of([&] { settings.read("a = 1\n\noops\n", "loam.conf"); }), StartsWith("loam.conf: line 3"));
}

struct Unreadable {
  std::string_view key, value, warning;
  /// What the game reads instead; nothing when the setting counts as unset.
  std::optional<std::string_view> used;
};
constexpr Unreadable UNREADABLE[] = {
    {"time_speed", "junk", R"(time_speed: "junk" is not a number, so 72 is used)", "72"},
    {"creative_mode", "maybe", R"(creative_mode: "maybe" is neither true nor false, so false is used)", "false"},
    {"item_collection", "on", R"(item_collection: "on" is neither true nor false, so true is used)", "true"},
    {"rollback_keep_days", "-1", R"(rollback_keep_days: "-1" is below 0, so 0 is used)", "0"},
    {"rollback_keep_days", "abc", R"(rollback_keep_days: "abc" is not a number, so 30 is used)", "30"},
    {"rollback_keep_days", "nan", R"(rollback_keep_days: "nan" is not a number, so 30 is used)", "30"},
    {"active_block_range", "1e308", R"(active_block_range: "1e308" is above 16, so 16 is used)", "16"},
    {"players_per_globalstep", "2.5", R"(players_per_globalstep: "2.5" is not a whole number, so 20 is used)", "20"},
    {"enable_fire", "sometimes", R"(enable_fire: "sometimes" is neither true nor false, so it counts as unset)", {}},
};

TEST(SettingsFile, NamesEachValueThatCannotBeReadOnceAndUsesWhatItSays) {
  for (const auto& [key, value, warning, used] : UNREADABLE) {
    SettingsStore settings;
    Names warnings;
    settings.report_warnings_to([&](std::string_view text) { warnings.emplace_back(text); });
    settings.read(concat("# mine\n", key, " = ", value, "\n"), "loam.conf");
    EXPECT_EQ(settings.get(key), used) << key << " = " << value;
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
  EXPECT_EQ(settings.for_steps().time_speed, 1000);
}

TEST(SettingsFile, KeepsQuietAboutReadableValuesAndNamesOnlyTheKeyThatNothingReads) {
  SettingsStore settings;
  settings.read(
      "nosuch_setting = secret\ntime_speed = 0\nenable_damage = No\nname =\nitem_entity_ttl =\nmobs_animal:cow = 1",
      "loam.conf");
  settings.override_for_run("typo", "1");
  settings.set("motto", "dig deep");
  Names warnings;
  settings.report_warnings_to([&](std::string_view text) { warnings.emplace_back(text); });
  EXPECT_THAT(warnings, ElementsAre(StartsWith("loam.conf: line 1: nosuch_setting: no setting of that name is known"),
                                    StartsWith("--set typo: no setting of that name is known")));
  EXPECT_EQ(settings.get("time_speed"), "0");
  EXPECT_EQ(settings.get("item_entity_ttl"), std::nullopt);
  EXPECT_EQ(settings.get("name"), "");
}

}  // namespace
}  // namespace loam::headless
