#include "core/localization/language_font_table.h"

namespace tavik {

const LanguageFontTable& LanguageFontTable::Instance() {
  static const LanguageFontTable instance({
      {LanguageType::ENGLISH, nullptr},
      {LanguageType::RUSSIAN, nullptr},
      {LanguageType::CHINESE, nullptr},
      {LanguageType::JAPANESE, nullptr},
      {LanguageType::KOREAN, nullptr},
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
  for (const auto& [language, font] : data_) dict_.emplace(language, font);
  return dict_;
}

}  // namespace tavik
