/*
 * Handles the buttons that abandon a level. OK asks for an interstitial, whose callback clears the
 * cards, spends a life and leads home.
 */
#include "levelflow/menu/panel_quit_level.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "levelflow/level_exits.h"
#include "play/game_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr float kHomeDelay = 0.2f;

void ExitTopPanel() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

}  // namespace

void PanelQuitLevel::OK() {
  const Ref<PanelQuitLevel> self = this;
  AdvertisementManager::Instance().ShowInterstitial("quitlevel", [self] {
    if (GameManager::instance) GameManager::instance->RecycleAllCard();
    TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
    // The panel can be gone by the time the callback runs. The life is then spent here and the way
    // home skips the delay; otherwise `Quit` does both, so only one path charges.
    if (!self) {
      PlayerData::current.AddStamina(-1);
      return GoHomeFromLevel();
    }
    self->Exit();
    self->StartRoutine(self->Quit());
  });
  // Sent without waiting for the callback; the step count is 0 when there is no game manager.
  TrackingClass::LevelEndTracking("quitlevel", "lose",
                                  GameManager::instance ? GameManager::instance->step : 0);
}

void PanelQuitLevel::Cancel() {
  ExitTopPanel();
}

void PanelQuitLevel::Exit() {
  ExitTopPanel();
}

Routine PanelQuitLevel::Quit() {
  // Charged before the wait, so an interrupted routine cannot skip it.
  PlayerData::current.AddStamina(-1);
  co_await Seconds(kHomeDelay);
  ExitTopPanel();
  GoHomeFromLevel();
}

void PopupQuitLevel::QuitLevel() {
  ExitTopPanel();
  GoHomeFromLevel();
}

}  // namespace tavik
