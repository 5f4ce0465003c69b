// The home's start, its story lines, its offers and the celebration of a finished room.

#include <spdlog/spdlog.h>

#include "core/audio/audio_manager.h"
#include "core/audio/audio_setting_interface.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/player/model.h"
#include "core/popups/popup_system.h"
#include "decor/home/game_decor_controller.h"
#include "decor/hud/game_ui_transition_director.h"
#include "decor/hud/home_popups.h"
#include "decor/items/design_controller.h"
#include "decor/rooms/room_data_table.h"
#include "engine/base/random.h"
#include "play/game_manager.h"
#include "services/ads/inactivity_interstitial.h"
#include "services/analytics/step_reports.h"

namespace tavik {
namespace {

constexpr int kOfferChancePercent = 50;

/// Whether the player has started no level yet in this launch.
bool BeforeFirstLevelOfLaunch() {
  return GameManager::sessionStart;
}

}  // namespace

void GameDecorController::Start() {
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneHomeDesign;

  const PlayerData& player = PlayerData::current;
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
  GlobalEvents().NotifyEvent(GlobalEventId::FlowerChange, player.flowerCount);

  if (roomLoaded_) StartFirstVisit();
  PlayMusic();

  if (PopupSystem::IsInstanceExisting() && !PopupSystem::IsInstanceDestroyed()) {
    PopupSystem& popups = PopupSystem::Instance();
    popups.ShowPopupEvent.Connect(this, [this](PopupBase& popup) { OnPopupShow(popup); });
    popups.ClearPopupEvent.Connect(this, [this] { OnPopupClear(); });
  }
  HandleStartPopups();
}

void GameDecorController::StartFirstVisit() {
  const UnlockedRoomData& room = *CurrentRoomData();
  const bool firstVisit = room.boughtItemData.empty() && room.enterTimeCount == 1 &&
                          Model::Instance().playRoomData.id == PlayerHomeDesignData::kFirstRoomId;
  if (!firstVisit) return;
  ShowStartDialogs();
  spdlog::info("The first-visit tutorial is not built yet");
}

void GameDecorController::PlayMusic() {
  AudioManager& audio = AudioManager::Instance();
  if (!audio.musicSource || !audio.musicSource->IsPlaying()) {
    // No song of the collection is chosen yet, so the home plays its own tune, as its scene starts it.
    audio.Set_BGMusic(audio.GetClip(AudioClipId::DecorMusic));
    audio.PlayCurrentMusic(false);
  }

  const PlayerSetting& setting = PlayerData::current.playerSetting;
  AudioSettingInterface::SetMusicEnabled(setting.musicSetting);
  AudioSettingInterface::SetSFXEnabled(setting.soundSetting);
  audio.CrossIn(1);
}

void GameDecorController::HandleStartPopups() {
  const int nextLevel = PlayerData::current.solitaireData.lastLevelPlay + 1;
  if (nextLevel < kFirstOfferLevel || BeforeFirstLevelOfLaunch()) return;

  if (Random::Range(0, 100) < kOfferChancePercent) {
    OpenHomePopup(PopupType::PopupFreeGemAds, CurrentPopupBehaviour::HideTemporary);
  } else {
    const bool starterPack = popupStartCount % 2 == 0 && !PlayerData::current.purchasedStartPack;
    OpenHomePopup(starterPack ? PopupType::PopupStarterPack : PopupType::PopupCoinStore,
                  CurrentPopupBehaviour::HideTemporary);
    ++popupStartCount;
  }

  if (!PlayerData::current.tempData.force_open_rate && nextLevel % kRatingEvery == 0) {
    OpenHomePopup(PopupType::PopupRating, CurrentPopupBehaviour::HideTemporary);
  }
}

// Story lines. The dialogues are not in the game yet, so none is ever shown.

bool GameDecorController::ShowStartDialogs() {
  spdlog::info("Story dialogues are not built yet: the start lines of room {} wait", roomData->id);
  return false;
}

bool GameDecorController::ShowEndDialogs() {
  spdlog::info("Story dialogues are not built yet: the completion lines of room {} wait", roomData->id);
  return false;
}

bool GameDecorController::ShowUnlockItemDialogs(DesignItemView&) {
  return false;
}

bool GameDecorController::ShowRandomUnlockDialogs() {
  return false;
}

void GameDecorController::OnItemUnlocked(DesignItemView& item) {
  CheckCanUnlockNextRoom();

  bool lineShowing = ShowUnlockItemDialogs(item);
  if (!lineShowing) {
    if (randomUnlockDialogsCount == 0) {
      lineShowing = ShowRandomUnlockDialogs();
      randomUnlockDialogsCount = Random::Range(1, 3);
    } else {
      --randomUnlockDialogsCount;
    }
  }

  if (!designController->IsAllItemsUnlock()) return;
  ReportRoomUnlock(roomData->id);
  if (lineShowing || ShowEndDialogs()) return;  // the celebration follows the lines
  PlayPostDecorCompleteEffect();
}

void GameDecorController::PlayPostDecorCompleteEffect() {
  AudioManager::Instance().CrossOut(1, false);
  designController->IsTouchEnabled = false;
  Invoke(kCelebrationHudDelay, [this] {
    if (uiTransitionDirector) uiTransitionDirector->ForceCloseAllView(false);
  });
  spdlog::info("The room-complete celebration is not built yet");
  Invoke(kCelebrationHudDelay + kCelebrationStep, [this] { FinishCelebration(); });
}

void GameDecorController::FinishCelebration() {
  designController->IsTouchEnabled = true;
  if (uiTransitionDirector) uiTransitionDirector->ForceCloseAllView(true);
  AudioManager::Instance().CrossIn(3).Delay(1.5f);

  const int rooms = static_cast<int>(RoomDataTable::Instance().data.size());
  if (Model::Instance().playRoomData.id < rooms)
    spdlog::info("The room-completion tutorial is not built yet");
}

}  // namespace tavik
