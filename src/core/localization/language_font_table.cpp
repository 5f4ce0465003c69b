#include "core/localization/language_font_table.h"

namespace tavik {

const LanguageFontTable& LanguageFontTable::Instance() {
  static const LanguageFontTable instance({
      {LanguageType::ENGLISH, Font::Default()},
      {LanguageType::RUSSIAN, Font::Get("Noto Sans")},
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
  return data_.empty() ? Font::Default() : data_.front().font;
}

const std::map<LanguageType, const Font*>& LanguageFontTable::GetDictionary() {
  dict_.clear();
  for (const auto& [language, font] : data_) dict_.emplace(language, font);
  return dict_;
}

}  // namespace tavik
