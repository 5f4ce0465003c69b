/*
 * Shows one help page at a time by switching nodes on and off. Next and Last move the shared
 * tipIndex and leave the drawing to ShowPage, which also brings the index into range. As the index
 * is static, it outlives the panel.
 */
#include "levelflow/older/panel_help.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"

namespace tavik {

void PanelHelp::OnEnter() {
  ShowPage();
  PanelBase::OnEnter();
}

void PanelHelp::ShowPage() {
  const int pages = static_cast<int>(text.size());
  // With no pages the clamp below would get an upper bound under its lower one, which std::clamp
  // does not allow.
  if (pages == 0) return;
  tipIndex = std::clamp(tipIndex, 0, pages - 1);
  if (tipImage && tipIndex < static_cast<int>(tipSprite.size())) {
    tipImage->sprite = tipSprite[tipIndex];
    tipImage->SetNativeSize();
  }
  for (int p = 0; p < static_cast<int>(tipPicture.size()); ++p) tipPicture[p]->SetActive(p == tipIndex);
  for (int p = 0; p < pages; ++p) text[p]->SetActive(p == tipIndex);
  // The buttons vanish at the ends: of ten pages, index 9 hides Next and index 0 hides Last.
  nextButton->SetActive(tipIndex + 1 != pages);
  lastButton->SetActive(tipIndex != 0);
}

void PanelHelp::Next() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  tipIndex = std::min(tipIndex + 1, static_cast<int>(text.size()) - 1);
  ShowPage();
}

void PanelHelp::Last() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  tipIndex = std::max(tipIndex - 1, 0);
  ShowPage();
}

void PanelHelp::Exit() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

}  // namespace tavik
