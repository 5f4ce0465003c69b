// The settings file that the player lays over the shipped one, as the program reads it at start.

#include "engine/assets/settings.h"
#include "fuzz_files.h"

using namespace tavik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFiles& files = TheFuzzFiles();
  files.Put("overlay.json", TextOf(data, size));
  try {
    Settings::Load(files.files.DataFolder() / "overlay.json");
    Settings::Text("levelKey");
    Settings::Address("remoteConfig.address");
  } catch (const SettingsError&) {
    // A refusal in one clear line is the answer to a bad file.
  }
  return 0;
}
