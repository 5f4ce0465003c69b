/*
 * Picks the text and the font by the same language index, so words and script match. Only the
 * first "{0}" is replaced, and a text without one drops the value.
 */
#include "levelflow/older/older_language.h"

#include <fmt/format.h>

#include "core/localization/language.h"

namespace tavik {

void ShowOlderText(Text& label, const LanguageTexts& texts, const std::string& value) {
  const int language = LanguageIndex();
  std::string text = texts[language];
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  label.SetText(text);
  if (const Font* font = Language::DefaultFonts()[language]) label.font = font;
}

}  // namespace tavik
