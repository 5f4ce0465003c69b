// The preferences file: read, asked for values of every type, changed and written back.

#include "engine/assets/prefs.h"
#include "fuzz_files.h"

using namespace tavik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFiles& files = TheFuzzFiles();
  files.Put(Prefs::kFileName, TextOf(data, size));

  Prefs::Load();
  for (const char* key : {"Language", "Strength", "IsFirstLaunch", "a", ""}) {
    Prefs::GetInt(key);
    Prefs::GetFloat(key);
    Prefs::GetString(key);
    Prefs::HasKey(key);
  }
  Prefs::SetInt("Strength", Prefs::GetInt("Strength") / 2);
  if (!Prefs::Flush()) std::abort();

  Prefs::Load();
  if (!Prefs::HasKey("Strength")) std::abort();
  return 0;
}
