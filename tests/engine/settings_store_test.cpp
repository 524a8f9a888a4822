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

}  // namespace
}  // namespace loam::headless
