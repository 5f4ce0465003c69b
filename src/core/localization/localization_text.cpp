/*
 * Looks a key up in the string table and puts its text and the selected font on the node's label.
 * OnCreate subscribes to language changes, each of which looks the key up again. The label is
 * fetched through Label, which may return null, and then nothing is shown.
 */
#include "core/localization/localization_text.h"

#include <spdlog/spdlog.h>

#include "core/localization/custom_localization.h"
#include "engine/ui/text.h"

namespace tavik {
namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // The search goes on after the inserted text, so a replacement that contains the searched text
  // is not replaced again. An empty search text would match forever.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

void LocalizationText::OnCreate() {
  if (autoDisplayOnAwake) CreateValue();
  // Connected even without autoDisplayOnAwake, so such a text appears at the next language change.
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

  // In "Win (50) now" just the 50 is coloured, and the parentheses disappear, since the colour
  // tags take their place.
  ReplaceAll(*text, "(", "<color=#" + colorHex + ">");
  ReplaceAll(*text, ")", "</color>");
  if (Text* label = Label()) label->SetText(std::move(*text));
}

void LocalizationText::SetText(const std::string& value) {
  Text* label = Label();
  if (label && !value.empty()) label->SetText(value);
}

std::string LocalizationText::GetText() const {
  const Text* label = Label();
  return label ? label->GetText() : std::string();
}

void LocalizationText::SetFont(const Font* font) {
  if (Text* label = Label()) label->font = font;
}

// A node without a label shows nothing, and says so once.
Text* LocalizationText::Label() const {
  Text* label = node().Get<Text>();
  if (!label && !warned_) {
    spdlog::error("The text \"{}\" of {} has no label to show it on", key, node().name);
    warned_ = true;
  }
  return label;
}

}  // namespace tavik
