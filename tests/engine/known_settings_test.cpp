/*
 * Compares the setting keys that appear in the sources with the list of known settings, in both
 * directions. The source folders are read as text when the test runs, so the source tree must
 * still be at LOAM_SOURCE_DIR.
 */
#include "engine/headless/known_settings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "support/string_map.h"
#include "support/text.h"

namespace loam::headless {
namespace {

/// The keys that the code reads by name, through a getter of the settings.
StringSet keys_read_in(const std::filesystem::path& folder) {
  // Finds only keys written as literals right after the parenthesis. The first group is the
  // getter, the second the key.
  const std::regex typed_read(R"re(\b(get_bool|is_on|get_number|get_pos)\("([^"]+)"\))re");
  // Other classes may have a `get` too, so the word "settings" must come earlier on the same line.
  const std::regex plain_read(R"re(settings.*\bget\("([^"]+)"\))re");
  StringSet keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      // A cheap test that spares most lines the slow regular expressions.
      if (line.find("(\"") == line.npos) continue;
      for (std::sregex_iterator read(line.begin(), line.end(), typed_read), end; read != end; ++read)
        keys.insert((*read)[2]);
      // Yields one key a line, unlike the loop above, so plain reads belong on lines of their own.
      if (std::smatch read; std::regex_search(line, read, plain_read)) keys.insert(read[1]);
    }
  }
  return keys;
}

TEST(KnownSettings, AreThoseThatTheEngineAndTheGameRead) {
  StringSet read;
  for (const char* folder : {"engine", "builtin", "games", "server"})
    read.merge(keys_read_in(std::filesystem::path(LOAM_SOURCE_DIR) / folder));
  StringSet known;
  // A spawn rule reads the setting of its mob's name, which no source spells out.
  for (const KnownSetting& setting : known_settings())
    if (setting.type != SettingType::chance_and_count) known.emplace(setting.key);
  Names unknown, unread;
  // set_difference needs both ranges sorted alike, so this relies on StringSet iterating in order.
  std::ranges::set_difference(read, known, std::back_inserter(unknown));
  std::ranges::set_difference(known, read, std::back_inserter(unread));
  EXPECT_THAT(unknown, testing::IsEmpty()) << "read, but missing from known_settings";
  EXPECT_THAT(unread, testing::IsEmpty()) << "known, but read nowhere";
}

}  // namespace
}  // namespace loam::headless
