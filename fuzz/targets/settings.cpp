// The bytes as a settings file, and as a key and a value that are set in the game.
#include "engine/headless/settings_store.h"
#include "fuzz/harness.h"

namespace loam {

void fuzz(std::string_view bytes) {
  headless::SettingsStore settings, again;
  try {
    settings.read(bytes, "loam.conf");
  } catch (const std::runtime_error&) {
    require(settings.text().empty(), "a file that is refused changes nothing");
  }
  const std::string_view key = bytes.substr(0, bytes.find(' '));
  settings.get_number(key);
  settings.set(key, bytes.substr(key.size()));

  again.read(settings.text(), "loam.conf");
  require(again.get(key) == settings.get(key) && again.text() == settings.text(), "the settings read back");
}

}  // namespace loam
