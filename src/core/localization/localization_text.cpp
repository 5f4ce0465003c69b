#include "core/localization/localization_text.h"

#include "core/localization/custom_localization.h"
#include "engine/ui/text.h"

namespace tavik {
namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

void LocalizationText::OnCreate() {
  if (autoDisplayOnAwake) CreateValue();
  CustomLocalization::UpdateLanguageEvent.Connect(
      this, [this](LanguageType language) { OnUpdateLanguage(language); });
}

void LocalizationText::CreateValue() {
  SetText(CustomLocalization::Get(key).value_or(key));
  SetFont(CustomLocalization::currentFont);
}

void LocalizationText::ApplyTextWithKey(std::string newKey) {
  key = std::move(newKey);
  CreateValue();
}

void LocalizationText::ApplyTextColorWithKey(std::string newKey, const std::string& colorHex) {
  key = std::move(newKey);
  std::optional<std::string> text = CustomLocalization::Get(key);
  if (!text) return;

  ReplaceAll(*text, "(", "<color=#" + colorHex + ">");
  ReplaceAll(*text, ")", "</color>");
  Label().SetText(std::move(*text));
}

void LocalizationText::SetText(const std::string& value) {
  if (!value.empty()) Label().SetText(value);
}

std::string LocalizationText::GetText() const {
  return Label().GetText();
}

void LocalizationText::SetFont(const Font* font) {
  Label().font = font;
}

Text& LocalizationText::Label() const {
  return *node().Get<Text>();
}

}  // namespace tavik
