#pragma once

#include <string>

#include "core/localization/language_type.h"
#include "engine/scene/component.h"

namespace tavik {

class Font;
class Text;

/// Shows a row of the string table on the label of its node, in whichever language is selected.
class LocalizationText : public Component {
 public:
  std::string key;
  bool autoDisplayOnAwake = true;

  /// Shows the text of `key`, or the key itself when it has none.
  void CreateValue();
  void ApplyTextWithKey(std::string newKey);

  /// Shows the parts in parentheses in a colour such as "FF8800". A key without a text changes nothing.
  void ApplyTextColorWithKey(std::string newKey, const std::string& colorHex);

  /// An empty value leaves the label as it is.
  void SetText(const std::string& value);
  std::string GetText() const;
  void SetFont(const Font* font);

  void OnUpdateLanguage(LanguageType) { CreateValue(); }
  void OnCreate() override;

 private:
  Text* Label() const;

  mutable bool warned_ = false;
};

class LanguageUpdater : public Component {
 public:
  LanguageType currentLanguage = LanguageType::ENGLISH;
  LanguageType previousLanguage = LanguageType::ENGLISH;
};

}  // namespace tavik
