/*
 * Shows on the node's label the text and font for the stored language, once at the start and again
 * whenever OnChangeLanguage is raised. One index serves both arrays, so both must follow
 * kLanguageOrder.
 */
#include "core/localization/language.h"

#include "core/store/data_manager.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"

namespace tavik {

const Language::Fonts& Language::DefaultFonts() {
  // Built at the first call and then shared. Places count from 0, so place 3, Arabic, takes noto.
  static const Fonts fonts = [] {
    const Font* latin = Font::Get("Quicksand");
    const Font* noto = Font::Get("Noto Sans");
    const Font* cjk = Font::Get("WenQuanYi Micro Hei");
    // English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Indian, Russian,
    // Italian
    return Fonts{latin, latin, latin, noto, latin, cjk, latin, cjk, cjk, noto, noto, latin};
  }();
  return fonts;
}

void Language::Start() {
  ShowLanguage();
  DataManager::OnChangeLanguage.Connect(this, [this] { ShowLanguage(); });
}

void Language::ShowLanguage() {
  Text& label = *node().Get<Text>();
  const int index = LanguageIndex();
  label.font = textFont[index];
  label.SetText(textValue[index] + s);
}

}  // namespace tavik
