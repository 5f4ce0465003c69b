/*
 * Drives the popup shown when the moves run out. Show fades it in and OnOpen fills it from the
 * stored tool count; the buttons then either deal more cards or leave the level. The dealing runs
 * as routines on GameManager, started as the popup closes, so those steps are static and use none
 * of its members.
 */
#include "levelflow/lose/level_fail.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "economy/reward/video_request.h"
#include "levelflow/level_exits.h"
#include "levelflow/stores.h"
#include "play/game_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr int kExtraCardsTool = 2;
constexpr float kFadeTime = 0.1f;
constexpr float kPopInTime = 0.25f;
constexpr float kCardsDelay = 0.5f;

int StoredExtraCards() {
  return DataManager::GetToolCount(kExtraCardsTool);
}

}  // namespace

void LevelFail::Show() {
  // Stays false until GiveCards, Use or Quit sets it just before CloseInternal.
  canClose = false;
  PopupAnimationUtility::AnimadeAlpha(*canvasGroup, Ease::Linear, 0, 1, kFadeTime);
  PopupAnimationUtility::AnimateScale(node(), Ease::OutQuart, 0.25f, 1, kPopInTime);
  OnOpen();
}

void LevelFail::OnOpen() {
  TrackingClass::LevelEndTracking("levelfail", "lose",
                                  GameManager::instance ? GameManager::instance->step : 0);
  AudioManager::Play_SFX(AudioClipId::GameFail);

  const int stored = StoredExtraCards();
  toolCountTxt->SetText(fmt::format("X{}", stored));
  // One count drives both pairs, so either use or buy is visible: 2 stored shows X2 with the use
  // button, 0 shows X0 with the buy button.
  const bool hasStored = stored > 0;
  useToolBtn->SetActive(hasStored);
  usetoolDes->node().SetActive(hasStored);
  buyToolBtn->SetActive(!hasStored);
  buytoolDes->node().SetActive(!hasStored);
  if (hasStored) {
    usetoolDes->SetText(fmt::format("You have {} help items left, use it to continue or buy more", stored));
  }
}

void LevelFail::GiveCards() {
  canClose = true;
  GiveCardsToTheLevel();
  CloseInternal();
}

// Static, so that a video that ends after the popup has gone can still pay out. Touch goes off
// before the routine starts, because the routine first waits half a second.
void LevelFail::GiveCardsToTheLevel() {
  if (PanelManager::instance) PanelManager::instance->panelStack.clear();
  if (GameManager::instance) {
    GameManager::instance->canTouch = false;
    GameManager::instance->StartRoutine(BuyTool(kExtraCards));
  }
}

void LevelFail::Buy() {
  if (!video) return;
  // The callback tests this Ref instead of holding a bare pointer, as the popup may be destroyed
  // while the video plays.
  const Ref<LevelFail> self = this;
  video->Ask("buy_tool_levelFail",
             [self] {
               if (self) return self->GiveCards();
               // The popup has gone meanwhile: the cards go to the level, while it is still being played.
               if (GameManager::instance && !GameManager::instance->isGameOver) GiveCardsToTheLevel();
             },
             {});
}

void LevelFail::BuyWithCoin() {
  // With 999 coins the store opens and this popup stays; with exactly 1000 the cards are bought
  // and 0 remain.
  if (PlayerData::current.cointCount < kExtraCardsPrice) {
    OpenCoinStore();
    return;
  }
  PlayerData::current.AddCoin(-kExtraCardsPrice, "LevelFail", "extra_card", true);
  // Sent after the payment, so it carries the new balance.
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, PlayerData::current.cointCount);
  GiveCards();
}

// Spends nothing itself; the stored tool is taken in UseTool.
void LevelFail::Use() {
  canClose = true;
  CloseInternal();
  if (GameManager::instance) GameManager::instance->StartRoutine(UseTool());
}

void LevelFail::Quit() {
  const Ref<LevelFail> self = this;
  AdvertisementManager::Instance().ShowInterstitial("levelfail", [self] {
    if (self) {
      self->canClose = true;
      self->CloseInternal();
    }
    // Outside the test above: the life is taken and home is loaded even if the popup has gone
    // during the ad.
    PlayerData::current.AddStamina(-1);
    GoHomeFromLevel();
  });
}

Routine LevelFail::BuyTool(int cardcount) {
  co_await Seconds(kCardsDelay);
  TavikSolitaire::AudioManager::Play(SoundName::UseTool);
  if (GameManager::instance) co_await GameManager::instance->UseTool3(cardcount, 0, 1);
}

Routine LevelFail::UseTool() {
  co_await Seconds(kCardsDelay);
  TavikSolitaire::AudioManager::Play(SoundName::UseTool);
  // Checked again after the delay and before anything is spent, so no tool is lost when the count
  // or the level has gone.
  if (StoredExtraCards() <= 0 || !GameManager::instance) co_return;
  DataManager::ChangeToolCount(kExtraCardsTool, -1, "LevelFail");
  GameManager::instance->UseTool(kExtraCardsTool);
  GlobalEvents().NotifyEvent(GlobalEventId::ToolChange);
}

}  // namespace tavik
