// The string table, loaded and read in every language.

#include "core/localization/custom_localization.h"
#include "fuzz_files.h"

using namespace tavik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TheFuzzFiles();
  // A table that LoadXML refuses ends the input here, so the lookups below run only after a load
  // that succeeded.
  if (!CustomLocalization::LoadXML(TextOf(data, size))) return 0;
  using enum LanguageType;
  // UNKNOWN goes through the same lookups as the five named languages.
  for (LanguageType language : {ENGLISH, VIETNAMESE, JAPANESE, RUSSIAN, SPANISH, UNKNOWN}) {
    CustomLocalization::SetLanguage(language);
    CustomLocalization::Get("Play");
    LanguageType found = LanguageType::ENGLISH;
    CustomLocalization::GetKey("Play", found);
  }
  return 0;
}
