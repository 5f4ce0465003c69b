#pragma once

#include <array>
#include <string>

#include "core/localization/language_order.h"
#include "engine/scene/component.h"

namespace tavik {

class Font;

/// Makes the label of its node, on one of the older screens, follow the stored language.
class Language : public Component {
 public:
  using Fonts = std::array<const Font*, kLanguageCount>;

  /// A font for each language of `kLanguageOrder` whose script it draws best.
  static const Fonts& DefaultFonts();

  LanguageTexts textValue;
  Fonts textFont{};  // null stands for the default font
  std::string s;     // follows the text in every language

  void ShowLanguage();
  void Start() override;
};

}  // namespace tavik
