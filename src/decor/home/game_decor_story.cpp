// The home's start, its story lines, its offers and the celebration of a finished room.

#include <spdlog/spdlog.h>

#include "core/audio/audio_manager.h"
#include "core/audio/audio_setting_interface.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/player/model.h"
#include "core/popups/popup_system.h"
#include "decor/celebration/post_decor_complete_effect.h"
#include "decor/dialog/dialogue_controller.h"
#include "decor/dialog/story_lines.h"
#include "decor/home/game_decor_controller.h"
#include "decor/hud/game_ui_transition_director.h"
#include "decor/hud/home_popups.h"
#include "decor/items/design_controller.h"
#include "decor/music/cloud_store_manager.h"
#include "decor/rooms/room_data_table.h"
#include "decor/tutorial/tutorial_controller.h"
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

// Balances go out and the tutorial is set up before the offers are considered. StartFirstVisit
// dereferences the room's saved record, so it runs only once the room is built; the music and the
// offers run either way.
void GameDecorController::Start() {
  Interstitial_AdManager_For_15s::Instance().state_15s_Ad = STATE_15s_AD::SceneHomeDesign;

  const PlayerData& player = PlayerData::current;
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
  GlobalEvents().NotifyEvent(GlobalEventId::FlowerChange, player.flowerCount);

  if (roomLoaded_) StartFirstVisit();
  PlayMusic();

  // The existence checks come before Instance(), so a missing or destroyed popup system is never
  // asked for. The listeners are connected before HandleStartPopups, so the offers it opens find
  // OnPopupShow already connected.
  if (PopupSystem::IsInstanceExisting() && !PopupSystem::IsInstanceDestroyed()) {
    PopupSystem& popups = PopupSystem::Instance();
    popups.ShowPopupEvent.Connect(this, [this](PopupBase& popup) { OnPopupShow(popup); });
    popups.ClearPopupEvent.Connect(this, [this] { OnPopupClear(); });
  }
  HandleStartPopups();
}

void GameDecorController::StartFirstVisit() {
  const UnlockedRoomData& room = *CurrentRoomData();
  // All three must hold: nothing bought, first entry, first room. The entry has to be counted
  // before Start, because the first visit is recognised by a count of 1, not 0.
  const bool firstVisit = room.boughtItemData.empty() && room.enterTimeCount == 1 &&
                          Model::Instance().playRoomData.id == PlayerHomeDesignData::kFirstRoomId;
  if (!firstVisit) return;
  ShowStartDialogs();
  if (!tutorialController || !dialogueController) return;
  dialogueController->FinishEvent.Connect(tutorialController.Get(),
                                          [this] { tutorialController->OnDialogFinish(); });
  // This is scheduled whether or not ShowStartDialogs had lines to show, as its result is not used
  // here.
  tutorialController->ScheduleFirstTime_EnterLivingRoom(tutorialIconTouchHandler.Get());
}

void GameDecorController::PlayMusic() {
  AudioManager& audio = AudioManager::Instance();
  CloudStoreManager& songs = CloudStoreManager::Instance();
  // This must come before the selection is looked up below, since currentSoundSelected is an index
  // into soundLists.
  songs.Initialize();  // the songs of earlier launches load at once, from the data folder
  // Music that is already playing goes on unchanged; the sound settings and the fade in below
  // still apply to it.
  if (!audio.musicSource || !audio.musicSource->IsPlaying()) {
    // The song chosen in the collection, or else the home's own tune.
    const int chosen = PlayerData::current.collectionData.currentSoundSelected;
    // The range is checked before the list is indexed. A selection of -1, one past the end of the
    // list, or a song without a clip falls back to DecorMusic.
    const bool hasSong =
        chosen >= 0 && chosen < std::ssize(songs.soundLists) && songs.soundLists[chosen]->soundClip;
    audio.Set_BGMusic(hasSong ? songs.soundLists[chosen]->soundClip : audio.GetClip(AudioClipId::DecorMusic));
    audio.PlayCurrentMusic(hasSong);
  }

  const PlayerSetting& setting = PlayerData::current.playerSetting;
  AudioSettingInterface::SetMusicEnabled(setting.musicSetting);
  AudioSettingInterface::SetSFXEnabled(setting.soundSetting);
  audio.CrossIn(1);
}

void GameDecorController::HandleStartPopups() {
  const int nextLevel = PlayerData::current.solitaireData.lastLevelPlay + 1;
  // With lastLevelPlay at 3 the next level is 4, the first that gets an offer. This return also
  // skips the rating popup.
  if (nextLevel < kFirstOfferLevel || BeforeFirstLevelOfLaunch()) return;

  if (Random::Range(0, 100) < kOfferChancePercent) {
    OpenHomePopup(PopupType::PopupFreeGemAds, CurrentPopupBehaviour::HideTemporary);
  } else {
    // Even counts give the starter pack and odd ones the coin store: 0 starter, 1 store, 2
    // starter. Once the pack is bought, both turns give the store. The gem offer leaves the count
    // alone, so it does not use up a turn.
    const bool starterPack = popupStartCount % 2 == 0 && !PlayerData::current.purchasedStartPack;
    OpenHomePopup(starterPack ? PopupType::PopupStarterPack : PopupType::PopupCoinStore,
                  CurrentPopupBehaviour::HideTemporary);
    ++popupStartCount;
  }

  // This is independent of the offer above. When the next level is 10 or 20, both are opened, the
  // rating second, with HideTemporary for the popup before it.
  if (!PlayerData::current.tempData.force_open_rate && nextLevel % kRatingEvery == 0) {
    OpenHomePopup(PopupType::PopupRating, CurrentPopupBehaviour::HideTemporary);
  }
}

// Story lines.

bool GameDecorController::ShowStartDialogs() {
  const auto& lines = StoryLines::Instance().StartDialogs(roomData->id);
  if (!dialogueController || lines.empty()) return false;
  dialogueController->ShowDialogues(lines, kStartDialogsDelay);
  return true;
}

bool GameDecorController::ShowEndDialogs() {
  const auto& lines = StoryLines::Instance().CompleteDialogs(roomData->id);
  if (!dialogueController || lines.empty()) return false;
  dialogueController->ShowDialogues(lines, kEndDialogsDelay);
  return true;
}

bool GameDecorController::ShowUnlockItemDialogs(DesignItemView& item) {
  AssetBundle* bundle = roomData->GetAssetBundle();
  if (!dialogueController || !bundle) return false;
  // An item's own lines are read from the room's bundle, unlike the start, end and random lines,
  // so without the bundle there is nothing to look up.
  const std::vector<Dialogue> lines = StoryLines::ItemDialogs(*bundle, GetId(item));
  if (lines.empty()) return false;
  dialogueController->ShowDialogues(lines, kUnlockDialogsDelay);
  return true;
}

bool GameDecorController::ShowRandomUnlockDialogs() {
  const Dialogue* line = StoryLines::Instance().RandomUnlockDialogs().GetRandom();
  if (!dialogueController || !line) return false;
  dialogueController->ShowDialogues({*line}, kUnlockDialogsDelay);
  return true;
}

// An item's own line comes first, and a random one is tried only when there is none. The unlock
// that completes the room also leads to the closing lines and the celebration.
void GameDecorController::OnItemUnlocked(DesignItemView& item) {
  CheckCanUnlockNextRoom();

  bool lineShowing = ShowUnlockItemDialogs(item);
  if (!lineShowing) {
    if (randomUnlockDialogsCount == 0) {
      lineShowing = ShowRandomUnlockDialogs();
      // A draw of 2 makes the next two unlocks without a line of their own pass in silence: 2 to
      // 1, 1 to 0, then a random line is tried again. Unlocks with their own line do not touch the
      // count, and it is drawn anew even if no random line could be shown.
      randomUnlockDialogsCount = Random::Range(1, 3);
    } else {
      --randomUnlockDialogsCount;
    }
  }

  // Everything below runs only when no item of the room is left to unlock.
  if (!designController->IsAllItemsUnlock()) return;
  ReportRoomUnlock(roomData->id);
  // A line already on screen gets the closing lines joined to it, so that it is not replaced. If
  // there are no lines at all, no FinishEvent would come to start the celebration, so it starts
  // here.
  if (lineShowing) {
    dialogueController->CombineCurrentWithDialogs(StoryLines::Instance().CompleteDialogs(roomData->id));
  } else if (!ShowEndDialogs()) {
    PlayPostDecorCompleteEffect();
    return;
  }
  // The celebration follows the lines, in place of whatever else waited for their end.
  dialogueController->FinishEvent.Clear();
  // The handler stays connected until FinishCelebration clears the event.
  dialogueController->FinishEvent.Connect(this, [this] { PlayPostDecorCompleteEffect(); });
}

// Touch is off from here until FinishCelebration, so each path through this method has to end
// there.
void GameDecorController::PlayPostDecorCompleteEffect() {
  AudioManager::Instance().CrossOut(1, false);
  designController->IsTouchEnabled = false;
  // The lines that end here have just called the HUD back; it turns round at once instead of coming in
  // for a moment.
  if (uiTransitionDirector) uiTransitionDirector->ForceCloseAllView(false);
  // A second hide at 0.15 sends off a HUD that was shown again in between.
  Invoke(kCelebrationHudDelay, [this] {
    if (uiTransitionDirector) uiTransitionDirector->ForceCloseAllView(false);
  });
  if (!postDecorCompleteEffect) {
    // Without the effect, the finish comes at 0.15 + 0.25 = 0.4, after the second hide, which
    // would otherwise take away the HUD that FinishCelebration brings back.
    Invoke(kCelebrationHudDelay + kCelebrationStep, [this] { FinishCelebration(); });
    return;
  }
  // The effect is given the room's items before it plays, and its callback leads to the same
  // finish as the path without it.
  postDecorCompleteEffect->Setup(items);
  postDecorCompleteEffect->Play(kCelebrationStep, [this] { FinishCelebration(); });
}

// Undoes what PlayPostDecorCompleteEffect did: touch, HUD and music come back.
void GameDecorController::FinishCelebration() {
  designController->IsTouchEnabled = true;
  if (uiTransitionDirector) uiTransitionDirector->ForceCloseAllView(true);
  AudioManager::Instance().CrossIn(3).Delay(1.5f);

  const int rooms = static_cast<int>(RoomDataTable::Instance().data.size());
  // Drops the handler that started the celebration, or the next story lines to finish would start
  // it again.
  if (dialogueController) dialogueController->FinishEvent.Clear();
  // With 5 rooms in the table, id 4 schedules the tutorial step and id 5 does not.
  if (Model::Instance().playRoomData.id < rooms && tutorialController)
    tutorialController->ScheduleFirstTime_CompleteLivingRoom();
}

}  // namespace tavik
