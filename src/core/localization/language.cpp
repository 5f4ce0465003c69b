#include "core/localization/language.h"

#include "core/store/data_manager.h"
#include "engine/ui/text.h"

namespace tavik {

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
