#pragma once

// The texts of the older screens, kept in the data file `data/older_texts.json` so that a translator changes
// a word without a compiler. They are not rows of the string table, which those screens never read.

#include <string>
#include <string_view>
#include <vector>

#include "core/localization/language_order.h"

namespace tavik {

/// The name of one text of the older screens. It reads as that text in each language of `kLanguageOrder`,
/// so a screen hands it on wherever the twelve texts are wanted.
class OlderText {
 public:
  constexpr explicit OlderText(std::string_view name) : name_(name) {}

  [[nodiscard]] constexpr std::string_view Name() const { return name_; }

  /// The texts from the table. A name that the table lacks is logged with its name, noted as a missing text,
  /// and reads as the name itself.
  [[nodiscard]] const LanguageTexts& Texts() const;

  /// Read as its texts on purpose, so that a builder passes the name where the twelve texts are wanted.
  operator const LanguageTexts&() const { return Texts(); }
  const std::string& operator[](int language) const { return Texts()[language]; }

 private:
  std::string_view name_;
};

/// The table of the older screens' texts: for each name, one text in each language of `kLanguageOrder`,
/// each entry an object from the stored language name to its text.
class OlderTextTable {
 public:
  static constexpr std::string_view kPath = "data/older_texts.json";

  /// Reads the file, once, as the game starts; later calls keep what was read. Throws `AssetError`, naming
  /// the file and the entry, when the file is missing or damaged or an entry lacks one of the languages.
  static void Load();

  /// Replaces the table with one read from `json`; `source` names it in errors. For tests.
  static void LoadJson(std::string_view json, std::string_view source);

  /// Null when the table lacks the name. Loads the file first if nothing has been read yet.
  static const LanguageTexts* Find(std::string_view name);

  /// Every name of the table, sorted.
  static std::vector<std::string> Names();
};

}  // namespace tavik
