/*
 * Shows why a level was lost and charges one life on either way out. Replay takes it at once,
 * while Quit takes it after the interstitial.
 */
#include "levelflow/lose/level_fail_force_quit.h"

#include "core/player/player_data.h"
#include "levelflow/level_exits.h"
#include "levelflow/stores.h"
#include "play/game_manager.h"
#include "services/ads/advertisement_manager.h"

namespace tavik {
namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kPopInTime = 0.25f;

}  // namespace

void LevelFail_forceQuit::Show() {
  canClose = false;
  PopupAnimationUtility::AnimadeAlpha(*canvasGroup, Ease::Linear, 0, 1, kFadeTime);
  PopupAnimationUtility::AnimateScale(node(), Ease::OutQuart, 0.25f, 1, kPopInTime);
  // The card game may have left the reason for the popup to pick up.
  if (targetComboText->GetText().empty() && GameManager::instance) SetText(GameManager::instance->failText);
}

// A text set before Show is kept, because Show copies failText only into an empty label.
void LevelFail_forceQuit::SetText(const std::string& text) {
  targetComboText->SetText(text);
}

void LevelFail_forceQuit::Replay() {
  // With no life to spend, the store opens and the popup stays, still with canClose false.
  if (!PlayerData::current.stamina.Available()) {
    OpenLivesStore();
    return;
  }
  canClose = true;
  CloseInternal();
  PlayerData::current.AddStamina(-1);
  ReloadLevel();
}

void LevelFail_forceQuit::Quit() {
  const Ref<LevelFail_forceQuit> self = this;
  AdvertisementManager::Instance().ShowInterstitial("levelfail_forcequit", [self] {
    // Only the closing needs the popup; the life and the way home follow regardless.
    if (self) {
      self->canClose = true;
      self->CloseInternal();
    }
    PlayerData::current.AddStamina(-1);
    GoHomeFromLevel();
  });
}

}  // namespace tavik
