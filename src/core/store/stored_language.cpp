/*
 * Translates between the language name kept in the preferences, the code for servers and the
 * device's own language. All of it runs through one constant table: `Code` looks a row up by name,
 * `SystemName` by the system's language. Nothing here writes the preference.
 */
#include "core/store/stored_language.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/prefs.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {
namespace {

struct KnownLanguage {
  std::string_view name;
  std::string_view code;
  std::string_view systemLanguage;
};

// The first row is the fallback. No device chooses "Indian" by itself, and "Chinese" is traditional.
constexpr KnownLanguage kLanguages[] = {
    {"English", "en", "en"},    {"Arabic", "ar", "ar"},    {"Chinese", "zh", "zh-Hant"},
    {"Dutch", "nl", "nl"},      {"French", "fr", "fr"},    {"German", "de", "de"},
    {"Greek", "el", "el"},      {"Hungarian", "hu", "hu"}, {"Indian", "hi", ""},
    {"Indonesian", "id", "id"}, {"Italian", "it", "it"},   {"Japanese", "ja", "ja"},
    {"Korean", "ko", "ko"},     {"Polish", "pl", "pl"},    {"Portuguese", "pt", "pt"},
    {"Romanian", "ro", "ro"},   {"Russian", "ru", "ru"},   {"Spanish", "es", "es"},
    {"Swedish", "sv", "sv"},    {"Turkish", "tr", "tr"},
};

// `column` picks the field to compare, so one search serves both directions. The match is exact:
// "German" finds its row by name, "german" does not. An empty or unmatched value gives the first
// row, so callers always get a valid reference.
const KnownLanguage& Find(std::string_view KnownLanguage::*column, std::string_view value) {
  const auto* row = std::ranges::find(kLanguages, value, column);
  return value.empty() || row == std::end(kLanguages) ? kLanguages[0] : *row;
}

}  // namespace

std::string StoredLanguage::Name() {
  return Prefs::GetString(kKey);
}

std::string_view StoredLanguage::Code() {
  // The name is a temporary, but the returned view points into the constant table and outlives it.
  return Find(&KnownLanguage::name, Name()).code;
}

std::string_view StoredLanguage::SystemName() {
  return Find(&KnownLanguage::systemLanguage, CurrentPlatform().device->SystemLanguage()).name;
}

}  // namespace tavik
