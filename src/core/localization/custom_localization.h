#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/localization/language_type.h"
#include "engine/base/signal.h"

namespace pugi {
class xml_node;
}

namespace tavik {

class Font;

/// The string table: a row for each key and a column for each language, named in the row "KEY".
class CustomLocalization {
 public:
  /// The selected language's font; null until a language has been selected.
  static inline const Font* currentFont = nullptr;

  /// Raised after a language has been selected.
  static inline Signal<LanguageType> UpdateLanguageEvent;

  /// Loads the resource "language".
  static void Load();

  /// Replaces the table and selects English. False, with nothing changed, when the text holds no table;
  /// false too, with no language selected, when the header does not fit the rows.
  static bool LoadXML(std::string_view xmlString);

  /// Stores one row as it is written. A row without a key, or with one already taken, is logged and dropped.
  static void AddDictionary(const pugi::xml_node& node);

  /// A language that the table lacks leaves none selected.
  static void SetLanguage(LanguageType languageType);

  /// Nothing when the key or the language is missing.
  static std::optional<std::string> Get(std::string_view key);
  static std::optional<std::string> Get(std::string_view key, LanguageType languageType);

  /// The first key that has this text in any language, and that language.
  static std::optional<std::string> GetKey(std::string_view value, LanguageType& language);

  static const Font* GetFont() { return currentFont; }
  static const Font* GetFont(LanguageType languageType);
};

}  // namespace tavik
