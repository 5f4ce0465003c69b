/*
 * Maps a language to a font through dict_, which the constructor builds from the entries in data_.
 * The order of the entries matters, because the first one also serves the languages that have
 * none.
 */
#include "core/localization/language_font_table.h"

#include "engine/text/font.h"

namespace tavik {

// ENGLISH stands first, so FRENCH, which has no entry, is set in Quicksand too.
const LanguageFontTable& LanguageFontTable::Instance() {
  // The game's own lettering where it has the letters; the others where the shapes of the script ask for it.
  static const LanguageFontTable instance({
      {LanguageType::ENGLISH, Font::Get("Quicksand")},
      {LanguageType::RUSSIAN, Font::Get("Noto Sans")},
      {LanguageType::VIETNAMESE, Font::Get("Noto Sans")},
      {LanguageType::CHINESE, Font::Get("WenQuanYi Micro Hei")},
      {LanguageType::JAPANESE, Font::Get("WenQuanYi Micro Hei")},
      {LanguageType::KOREAN, Font::Get("WenQuanYi Micro Hei")},
  });
  return instance;
}

LanguageFontTable::LanguageFontTable(std::vector<LanguageWithFont> entries) : data_(std::move(entries)) {
  GetDictionary();
}

const Font* LanguageFontTable::GetFont(LanguageType language) const {
  if (auto entry = dict_.find(language); entry != dict_.end()) return entry->second;
  return data_.empty() ? nullptr : data_.front().font;
}

const std::map<LanguageType, const Font*>& LanguageFontTable::GetDictionary() {
  dict_.clear();
  // When a language is listed twice, emplace keeps the font of the first entry.
  for (const auto& [language, font] : data_) dict_.emplace(language, font);
  return dict_;
}

}  // namespace tavik
