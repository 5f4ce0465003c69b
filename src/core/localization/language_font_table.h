#pragma once

#include <map>
#include <vector>

#include "core/localization/language_type.h"

namespace tavik {

class Font;

/// The font in which each language of the string table is set.
class LanguageFontTable {
 public:
  struct LanguageWithFont {
    LanguageType key = LanguageType::UNKNOWN;
    const Font* font = nullptr;
  };

  /// The game's table.
  static const LanguageFontTable& Instance();

  explicit LanguageFontTable(std::vector<LanguageWithFont> entries);

  /// A language without an entry takes the first entry's font; an empty table gives the default font.
  const Font* GetFont(LanguageType language) const;

  /// Rebuilds the look-up from the entries.
  const std::map<LanguageType, const Font*>& GetDictionary();

 private:
  std::vector<LanguageWithFont> data_;
  std::map<LanguageType, const Font*> dict_;
};

}  // namespace tavik
