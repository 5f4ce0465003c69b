/*
 * Keeps a pending choice apart from the stored one. Change only moves the tick and languageIndex,
 * Done writes the choice to the preferences and announces it, and Exit leaves the stored language
 * alone.
 */
#include "levelflow/older/panel_language.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "core/store/stored_language.h"
#include "engine/assets/prefs.h"
#include "levelflow/older/flag_order.h"

namespace tavik {

// The chooser starts on the language in use, so that Done without a choice keeps it.
void PanelLanguage::OnEnter() {
  ShowLanguage();
  languageIndex = FlagIndex();
  PanelBase::OnEnter();
}

void PanelLanguage::ShowLanguage() {
  const int shown = FlagIndex();
  for (int i = 0; i < static_cast<int>(mark.size()); ++i) mark[i]->SetActive(i == shown);
  // The signal goes out on each call, so listeners hear it when the panel opens as well as after
  // Done.
  DataManager::OnChangeLanguage.Emit();
}

void PanelLanguage::Change(int x) {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  languageIndex = x;
  for (int i = 0; i < static_cast<int>(mark.size()); ++i) mark[i]->SetActive(i == x);
}

void PanelLanguage::Done() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
  // An index outside the flags stores the first flag's language. The write comes before
  // ShowLanguage, so that listeners hear of the change once it is stored.
  const bool known = languageIndex >= 0 && languageIndex < static_cast<int>(kFlagOrder.size());
  Prefs::SetString(StoredLanguage::kKey, known ? kFlagOrder[languageIndex] : kFlagOrder[0]);
  ShowLanguage();
}

void PanelLanguage::Exit() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

}  // namespace tavik
